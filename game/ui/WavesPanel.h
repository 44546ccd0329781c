#pragma once
#include <string>

#include "engine/assets/FieldComponent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"
#include "game/ui/WavesProgress.h"

namespace petri {

class Enemy;

// The level's wave display: level caption, wave bar and the big wave caption. It counts the
// current wave's enemies and kills, and moves the game on once a wave's caption has been seen.
class WavesPanel : public FieldComponent<WavesPanel> {
public:
    template <class V>
    void Fields(V& v) {
        v("_waveCountText", _waveCountText);
        v("_levelNumText", _levelNumText);
        v("delayShowLevelupPopup", delayShowLevelupPopup);
        v("_wavesProgress", _wavesProgress);
    }

    void Init(int waveCount, int levelNum);
    void SetEnemiesCount(int enemiesCount);
    void UpdateEnemiesCount(int count);
    // The pool's kill listener; summoned enemies do not count.
    void FillUpdate(Enemy& enemy);
    void Refresh(int waveNum);
    void ShowWave(bool isCompleted);
    void ShowCompleted();
    // Shows the completed caption, then after delayShowLevelupPopup sets WaveChange.
    Routine ShowWaveCompleted();
    int GetLevelProgress() const;
    int GetWaveProgress() const;
    int CurrentWaveNum() const { return _currentWaveNum; }
    void Show();
    void Hide();

    float delayShowLevelupPopup = 1.5f;

private:
    void UpdateProgress();
    void ShowCaption(const std::string& caption);

    Ref<Text> _waveCountText;
    Ref<Text> _levelNumText;
    Ref<WavesProgress> _wavesProgress;
    int _waveCount = 0;
    int _currentWaveNum = 0;
    float _enemiesCount = 0;
    float _killedEnemiesCount = 0;
};

}  // namespace petri
