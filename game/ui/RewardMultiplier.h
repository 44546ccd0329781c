#pragma once
#include <string_view>

#include "engine/assets/FieldComponent.h"
#include "engine/assets/Template.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace petri {

class MultiplierArrow;

// The win popup's offer to multiply the level's coins by watching an advertisement; the arrow
// chooses the multiplier, and paid-out coins fly to the coin counter.
class RewardMultiplier : public FieldComponent<RewardMultiplier> {
public:
    static constexpr std::string_view ICON = "<sprite=0>";

    template <class V>
    void Fields(V& v) {
        v("_multiplierArrow", _multiplierArrow);
        v("_rewardText", _rewardText);
        v("_rewardAnimationTarget", _rewardAnimationTarget);
        v("_button", _button);
        v("_coinImage", _coinImage);
        v("_minRewardForActivation", _minRewardForActivation);
        v("_multiplier", _multiplier);
    }

    void Start() override;

    int multiplier() const { return _multiplier; }
    // Shown exactly when the reward reaches the activation threshold.
    void CheckReward(int reward);
    void SetMultiplier(int value);
    // Pauses or resumes the arrow.
    void Reset();
    // One flying coin per started hundred.
    void ShowRewardAnimation(int ammount);
    Button* ClaimButton() const { return _button.Get(); }

private:
    void FlyCoin();

    Ref<MultiplierArrow> _multiplierArrow;
    Ref<Text> _rewardText;
    Ref<Transform> _rewardAnimationTarget;
    Ref<Button> _button;
    Template _coinImage;
    int _minRewardForActivation = 500;
    int _multiplier = 2;
};

}  // namespace petri
