/*
 * On a click, switches objects on and others off first, then executes the tweens in one shared
 * direction.
 */
#include "game/toolkit/tween/TweensButton.h"

#include "game/toolkit/utils/Utilities.h"

namespace petri {

void TweensButton::OnButtonClick() {
    Utilities::SetActive(enableObjects, true);
    // Runs second, so an object in both lists ends up inactive.
    Utilities::SetActive(disableObjects, false);
    for (const Ref<AbstractTween>& tween : tweens)
        if (tween) tween->Execute(straight);
}

}  // namespace petri
