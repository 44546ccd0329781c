#pragma once
#include <string>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Color.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace petri {

// The look of the shop's re-roll control: affordable, or greyed when not. A control that is not affordable
// cannot be tapped either, since the re-roll itself does not check the balance.
class ReRollWidget : public FieldComponent<ReRollWidget> {
public:
    template <class V>
    void Fields(V& v) {
        v("_reRollBg", _reRollBg);
        v("_reRollMoneyCountText", _reRollMoneyCountText);
        v("_enableSprite", _enableSprite);
        v("_enableColor", _enableColor);
        v("_disableSprite", _disableSprite);
        v("_disableColor", _disableColor);
        v("_group", _group);
    }

    void Refresh(bool enable);

private:
    Ref<Image> _reRollBg;
    Ref<Text> _reRollMoneyCountText;
    std::string _enableSprite;
    Color _enableColor = Color::White();
    std::string _disableSprite;
    Color _disableColor = Color::White();
    // Greys the whole control while it is not affordable; may be absent.
    Ref<CanvasGroup> _group;
};

}  // namespace petri
