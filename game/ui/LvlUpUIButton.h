#pragma once
#include <functional>

#include "engine/assets/FieldComponent.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataWagon.h"

namespace petri {

// One wagon card: the shop's offers and the unlock presentation show a wagon kind with it.
class LvlUpUIButton : public FieldComponent<LvlUpUIButton> {
public:
    template <class V>
    void Fields(V& v) {
        v("Button", Button);
        v("Icon", Icon);
        v("Name", Name);
        v("Cost", Cost);
        v("Group", Group);
        v("IsActive", IsActive);
    }

    // The reward icon when isReward, else the plain one; the kind's name in upper case in its
    // colour. cost and isActive are not shown.
    void Setup(const DataWagon& wagon, int cost, bool isActive, bool isReward);
    // A shop offer's price line: "FREE" once the money has reached the stage's price; otherwise the
    // card is greyed and says how many coins it needs.
    void ShowPrice(int price, bool reached);
    void ResetEvents();
    void AddListener(std::function<void()> callback);
    // Usable only when both IsActive and isActive allow it.
    void TrySetInteractable(bool isActive);
    // Jumps to scale `from` and grows to `to`; when setInteractibleAtEnd, the button becomes
    // IsActive at the end, otherwise it stays as it is.
    void SetupAppearance(float from, float to, float duration, Ease easing, bool setInteractibleAtEnd);

    Ref<petri::Button> Button;
    Ref<Image> Icon;
    Ref<Text> Name;
    Ref<Text> Cost;
    // Greys the whole card while its offer is locked; may be absent.
    Ref<CanvasGroup> Group;
    bool IsActive = true;
};

}  // namespace petri
