/*
 * Holds the current wave number and the enemy and kill counts, and pushes them to the progress bar
 * through UpdateProgress after a count changes. Init builds the bar and restores the saved wave;
 * Refresh later changes the wave number and its icons without redrawing the fill.
 * ShowWaveCompleted is the timed step that ends a wave and hands control back to the
 * StateController.
 */
#include "game/ui/WavesPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/StateController.h"
#include "game/data/LocalStorage.h"
#include "game/enemies/Enemy.h"

namespace petri {

void WavesPanel::Init(int waveCount, int levelNum) {
    _waveCount = waveCount;
    if (_levelNumText) _levelNumText->SetText("LEVEL " + std::to_string(levelNum + 1));
    if (_wavesProgress) _wavesProgress->CreateProgressBar(waveCount);
    const auto& data = LocalStorage::GameData();
    _currentWaveNum = data ? data->CurrentWave : 0;
    // The bar must exist by now: ShowIcon walks the markers that CreateProgressBar made and would
    // find none before it.
    if (_wavesProgress) _wavesProgress->ShowIcon(_currentWaveNum);
    if (data) data->WavesCount = waveCount - 1;
    UpdateProgress();
}

void WavesPanel::SetEnemiesCount(int enemiesCount) {
    _enemiesCount = static_cast<float>(enemiesCount);
    UpdateProgress();
}

void WavesPanel::UpdateEnemiesCount(int count) {
    // Adds to the total, where SetEnemiesCount replaces it: 10 enemies and a count of 3 give 13.
    _enemiesCount += static_cast<float>(count);
    UpdateProgress();
}

void WavesPanel::FillUpdate(Enemy& enemy) {
    if (enemy.isSummoned) return;
    _killedEnemiesCount += 1;
    UpdateProgress();
}

void WavesPanel::Refresh(int waveNum) {
    _currentWaveNum = waveNum;
    if (_wavesProgress) _wavesProgress->ShowIcon(waveNum);
}

void WavesPanel::ShowWave(bool isCompleted) {
    ShowCaption("WAVE " + std::to_string(_currentWaveNum + 1) + (isCompleted ? " COMPLETED" : ""));
}

void WavesPanel::ShowCompleted() {
    // Refresh has moved on to the next wave: this is the 1-based number of the one just won.
    ShowCaption("WAVE " + std::to_string(_currentWaveNum) + " COMPLETED");
}

Routine WavesPanel::ShowWaveCompleted() {
    ShowCompleted();
    // The fill is not redrawn here, so it keeps its last amount until the next UpdateProgress, for
    // instance from SetEnemiesCount.
    _killedEnemiesCount = 0;
    co_await WaitForSeconds(delayShowLevelupPopup);
    // A locomotive lost meanwhile is being revived or the level lost; the revive resumes the cycle.
    if (StateController::Instance().CurrentState() != GameState::WaveCompleted) co_return;
    StateController::Instance().SetState(GameState::WaveChange);
}

int WavesPanel::GetLevelProgress() const { return _wavesProgress ? _wavesProgress->GetLevelProgressValue() : 0; }

int WavesPanel::GetWaveProgress() const {
    // The fraction is cut off, not rounded: 3 kills of 8 give 37. With no enemies counted the
    // answer is 0 and nothing is divided.
    return _enemiesCount > 0 ? static_cast<int>(_killedEnemiesCount / _enemiesCount * 100) : 0;
}

void WavesPanel::Show() { gameObject().SetActive(true); }

void WavesPanel::Hide() { gameObject().SetActive(false); }

void WavesPanel::UpdateProgress() {
    if (_wavesProgress) _wavesProgress->UpdateProgress(_currentWaveNum, _killedEnemiesCount, _enemiesCount);
}

void WavesPanel::ShowCaption(const std::string& caption) {
    if (!_waveCountText) return;
    _waveCountText->SetText(caption);
    _waveCountText->gameObject().SetActive(true);
    Transform& captionTransform = _waveCountText->transform();
    // A caption may still be shrinking from the previous call; ending that tween first keeps two
    // of them from driving the same scale.
    Tween::Kill(captionTransform);
    Tween::Scale(captionTransform, 1.0f, 2.0f).From(Vec3{3, 3, 3});
}

}  // namespace petri
