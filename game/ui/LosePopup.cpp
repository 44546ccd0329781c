/*
 * Fills in the lost level's labels and routes its two exits through Leave.
 */
#include "game/ui/LosePopup.h"

#include "game/data/LocalStorage.h"

namespace petri {

void LosePopup::Awake() {
    OutcomePopup::Awake();
    if (_restartBtn) _restartBtn->onClick.Add([this] { RestartLevel(); });
}

// LevelNum counts from zero, so 4 is captioned "LEVEL 5".
void LosePopup::Show(int waveCount) {
    const auto& data = LocalStorage::GameData();
    if (_completedWaveText)
        _completedWaveText->SetText(std::to_string(data ? data->CurrentWave : 0) + "/" + std::to_string(waveCount));
    Present("LEVEL " + std::to_string((data ? data->LevelNum : 0) + 1));
}

// Restarting may show an interstitial even in the tutorial; returning to the menu from there skips
// it.
void LosePopup::RestartLevel() { Leave(_isTutorial ? 2 : 1, "level_lose", false); }

void LosePopup::ReturnToMenu() { Leave(0, "level_lose", _isTutorial); }

}  // namespace petri
