#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/assets/Template.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ProgressIcons.h"

namespace petri {

// The segmented bar of the level's waves: one marker per wave, a fill, and a handle riding its end.
class WavesProgress : public FieldComponent<WavesProgress> {
public:
    template <class V>
    void Fields(V& v) {
        v("_verticalPrefab", _verticalPrefab);
        v("_horizontalPrefab", _horizontalPrefab);
        v("_leftBorderPrefab", _leftBorderPrefab);
        v("_rightBorderPrefab", _rightBorderPrefab);
        v("_progressBg", _progressBg);
        v("_progressBgBig", _progressBgBig);
        v("_progressFill", _progressFill);
        v("_progressHandle", _progressHandle);
    }

    void CreateProgressBar(int wavesCount);
    // killed / count counts as nothing while count is 0.
    void UpdateProgress(int currentWave, float killedEnemies, float enemiesCount);
    // The first num markers show the check mark.
    void ShowIcon(int num);
    int GetLevelProgressValue() const;
    int GetStageProgressValue(float killedEnemies, float enemiesCount) const;

    float FillAmount() const { return _progressFill ? _progressFill->FillAmount() : 0.0f; }
    const std::vector<Ref<ProgressIcons>>& Icons() const { return _icons; }

private:
    GameObject& AddPiece(const Template& piece);
    void AddMarker(const Template& marker);
    void PlaceHandle();

    Template _verticalPrefab;
    Template _horizontalPrefab;
    Template _leftBorderPrefab;
    Template _rightBorderPrefab;
    Ref<RectTransform> _progressBg;
    Ref<RectTransform> _progressBgBig;
    Ref<Image> _progressFill;
    Ref<Image> _progressHandle;
    std::vector<Ref<ProgressIcons>> _icons;
};

}  // namespace petri
