/*
 * Picks random points on a flat disc and gives buttons a bounce on click.
 */
#include "game/toolkit/utils/GameExtensions.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace petri {

Vec3 GameExtensions::InsidePlanedCircle() {
    const float angle = Random::Range(-Mathf::PI, Mathf::PI);
    const float radius = Random::Range(0.0f, 1.0f);
    // An angle of PI/2 with radius 0.5 gives about (0, 0, 0.5); y stays 0.
    return {std::cos(angle) * radius, 0, std::sin(angle) * radius};
}

void GameExtensions::ClickWithAnim(Button& button, std::function<void()> action, bool animParent) {
    button.onClick.Add([&button, action = std::move(action), animParent] {
        Transform& own = button.transform();
        // A button without a parent bounces itself rather than nothing.
        Transform& bounced = animParent && own.Parent() ? *own.Parent() : own;
        // The bounced transform is chosen before the action runs, so an action that reparents the
        // button does not change what bounces.
        if (action) action();
        bounced.SetLocalScale(Vec3::One() * 0.4f);
        // The target is an absolute 1, so a transform with another authored scale ends at 1 too.
        Tween::Scale(bounced, 1.0f, 0.4f).SetEase(Ease::OutBack);
    });
}

}  // namespace petri
