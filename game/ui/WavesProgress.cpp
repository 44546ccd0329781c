/*
 * Builds a bar of markers joined by horizontal pieces, then turns wave and kill counts into a fill
 * amount and a handle position. CreateProgressBar comes first, because UpdateProgress derives the
 * segment length from the number of markers in _icons and ShowIcon indexes the same vector.
 * PlaceHandle reads the fill back from the image, so it has to follow any change to the fill or
 * the layout.
 */
#include "game/ui/WavesProgress.h"

#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace petri {

void WavesProgress::CreateProgressBar(int wavesCount) {
    if (_progressHandle) _progressHandle->gameObject().SetActive(true);
    for (int i = 0; i < wavesCount; ++i) {
        // Three waves give left border, line, vertical, line, right border. A single wave is not
        // treated as last, so it gets the left border and still has a line to fill.
        const bool last = i == wavesCount - 1 && wavesCount > 1;
        if (i == 0)
            AddMarker(_leftBorderPrefab);
        else if (!last)
            AddMarker(_verticalPrefab);
        else {
            AddMarker(_rightBorderPrefab);
            if (_icons.back()) _icons.back()->Activate(true);
        }
        if (!last) AddPiece(_horizontalPrefab);
    }
    if (!_progressBg) return;
    // The new pieces change the layout, so it is rebuilt at once; the position and size copied
    // below would otherwise be the old ones.
    if (auto* layout = _progressBg->gameObject().GetComponent<HorizontalLayoutGroup>()) layout->RebuildNow();
    if (_progressBgBig) {
        _progressBgBig->SetAnchoredPosition(_progressBg->AnchoredPosition());
        _progressBgBig->SetSizeDelta(_progressBg->SizeDelta());
    }
    if (_progressHandle) _progressHandle->transform().SetAsLastSibling();
    PlaceHandle();
}

GameObject& WavesProgress::AddPiece(const Template& piece) { return piece.Instantiate(_progressBg.Get()); }

void WavesProgress::AddMarker(const Template& marker) {
    // The slot is kept even when the piece has no ProgressIcons, so that an index in _icons stays
    // equal to the wave number.
    _icons.emplace_back(AddPiece(marker).GetComponent<ProgressIcons>());
}

void WavesProgress::UpdateProgress(int currentWave, float killedEnemies, float enemiesCount) {
    if (!_progressFill) return;
    // A one-wave level has a single marker: its one segment fills with the kills of that wave.
    const float share = _icons.size() > 1 ? 1.0f / static_cast<float>(_icons.size() - 1) : 1.0f;
    const float waveShare = enemiesCount > 0 ? killedEnemies / enemiesCount : 0.0f;
    // Five markers make four segments, so share is 0.25; wave index 2 with 3 of 6 killed gives (2
    // + 0.5) * 0.25 = 0.625.
    _progressFill->SetFillAmount((static_cast<float>(currentWave) + waveShare) * share);
    PlaceHandle();
}

void WavesProgress::PlaceHandle() {
    if (!_progressHandle || !_progressFill) return;
    RectTransform* fill = _progressFill->rectTransform();
    RectTransform* handle = _progressHandle->rectTransform();
    if (!fill || !handle) return;
    const float width = fill->Size().x;
    // The offset counts from the middle of the fill: at width 400 and amount 0.625 it is 250 - 200
    // = 50. The handle's height is left alone.
    handle->SetAnchoredPosition({width * _progressFill->FillAmount() - width / 2, handle->AnchoredPosition().y});
}

void WavesProgress::ShowIcon(int num) {
    for (int i = 0; i < num && i < static_cast<int>(_icons.size()); ++i)
        if (_icons[i]) _icons[i]->Activate(false);
}

int WavesProgress::GetLevelProgressValue() const { return static_cast<int>(FillAmount() * 100); }

int WavesProgress::GetStageProgressValue(float killedEnemies, float enemiesCount) const {
    return enemiesCount > 0 ? static_cast<int>(killedEnemies / enemiesCount * 100) : 0;
}

}  // namespace petri
