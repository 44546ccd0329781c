#include "game/ui/WinPopup.h"

#include "game/data/Counter.h"
#include "game/data/LocalStorage.h"

namespace petri {

void WinPopup::Awake() {
    OutcomePopup::Awake();
    if (_nextBtn) _nextBtn->onClick.Add([this] { NextLevel(); });
    if (!_rewardMultiplier) return;
    onIncreaseReward = [this] { IncreaseReward(); };
    _rewardMultiplier->CheckReward(_isTutorial ? 0 : LocalStorage::LocalMoney());
    // The click stops the arrow on its multiplier; a failed advertisement sets it swinging again.
    if (Button* claim = _rewardMultiplier->ClaimButton())
        claim->onClick.Add([this] {
            _rewardMultiplier->Reset();
            ShowAd();
        });
}

void WinPopup::Show() {
    // The win has already moved LevelNum on: it is the 1-based number of the level just won.
    const auto& data = LocalStorage::GameData();
    Present("LEVEL " + std::to_string(data ? data->LevelNum : 0));
}

void WinPopup::ResetMultiplier() {
    if (_rewardMultiplier) _rewardMultiplier->Reset();
}

void WinPopup::IncreaseReward() {
    const int multiplier = _rewardMultiplier ? _rewardMultiplier->multiplier() : 1;
    const int bonus = Counter::Multiply(LocalStorage::LocalMoney(), multiplier - 1);
    if (_rewardMultiplier) _rewardMultiplier->ShowRewardAnimation(bonus);
    if (const auto& data = LocalStorage::GameData()) data->SetMoney(Counter::Add(data->Money(), bonus));
    LocalStorage::SetLocalMoney(Counter::Multiply(LocalStorage::LocalMoney(), multiplier));
    Show();
}

void WinPopup::NextLevel() { Leave(1, "level_win", _isTutorial); }

void WinPopup::ReturnToMenu() { Leave(0, "level_win", _isTutorial); }

}  // namespace petri
