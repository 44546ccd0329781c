#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/MultiplierArrowSettings.h"

namespace petri {

class RewardMultiplier;

// The arrow swinging over the multiplier scale: the multiplier is the one of the range it points at.
class MultiplierArrow : public FieldComponent<MultiplierArrow> {
public:
    template <class V>
    void Fields(V& v) {
        v("_rewardMultiplier", _rewardMultiplier);
        v("_arrowTurnDuration", _arrowTurnDuration);
        v("_arrowSettings", _arrowSettings);
    }

    void Start() override;
    void Update() override;
    void SetMultiplier(int value);
    // Pauses or resumes the swing.
    void ToggleMove();

private:
    Ref<RewardMultiplier> _rewardMultiplier;
    float _arrowTurnDuration = 1.0f;
    std::vector<MultiplierArrowSettings> _arrowSettings;
    TweenHandle _swing;
};

}  // namespace petri
