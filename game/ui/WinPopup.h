#pragma once
#include "engine/scene/Ref.h"
#include "game/ui/OutcomePopup.h"
#include "game/ui/RewardMultiplier.h"

namespace petri {

// Shown after a won level: the coins earned, an optional advertisement that multiplies them, and
// the way on to the next level or the menu.
class WinPopup : public FieldComponent<WinPopup, OutcomePopup> {
public:
    template <class V>
    void Fields(V& v) {
        OutcomePopup::Fields(v);
        v("_nextBtn", _nextBtn);
        v("_rewardMultiplier", _rewardMultiplier);
    }

    void Awake() override;
    void Show();
    void ResetMultiplier() override;
    // The multiplier advertisement paid out.
    void IncreaseReward();
    void NextLevel();
    void ReturnToMenu() override;

private:
    Ref<Button> _nextBtn;
    Ref<RewardMultiplier> _rewardMultiplier;
};

}  // namespace petri
