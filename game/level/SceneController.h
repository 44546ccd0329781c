#pragma once
#include <functional>
#include <string>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Vec3.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/level/GameState.h"
#include "game/train/TapManager.h"

namespace petri {

class AdManager;
class ArenaBorders;
class BodyCreateManager;
class CameraRig;
class CameraShakeManager;
class CoinHolder;
class DiContainer;
class EnemyPoolManager;
class FollowCamera;
class GameObject;
class LevelDatabase;
class LevelManager;
class LevelUpPopup;
class LosePopup;
class RevivePopup;
class Text;
class TextPoolManager;
class TrainController;
class TrainOverrider;
class UnlockPopup;
class WagonManager;
class WavesPanel;
class WinPopup;

// Runs one level scene: picks the level from the progress record, builds the train, wires the
// level's parts to each other and to the game state, and settles every wave and the outcome.
// The tutorial derives from it and replaces the virtual steps.
class SceneController : public FieldComponent<SceneController> {
public:
    template <class V>
    void Fields(V& v) {
        v("_trainController", _trainController);
        v("_bodyCreateManager", _bodyCreateManager);
        v("_textPoolManager", _textPoolManager);
        v("_coinHolder", _coinHolder);
        v("_damageZoneManager", _damageZoneManager);
        v("_cameraShakeManager", _cameraShakeManager);
        v("_trainOverrider", _trainOverrider);
        v("_wagonManager", _wagonManager);
        v("_adManager", _adManager);
        v("_mainUIPanel", _mainUIPanel);
        v("_wavesPanel", _wavesPanel);
        v("_levelUpPopup", _levelUpPopup);
        v("_winPopup", _winPopup);
        v("_revivePopup", _revivePopup);
        v("_losePopup", _losePopup);
        v("_unlockPopup", _unlockPopup);
        v("_virtualCamera", _virtualCamera);
        v("_cameraBrain", _cameraBrain);
        v("_levelDatabase", _levelDatabase);
        v("_healthPanelRect", _healthPanelRect);
        v("_enemyCountText", _enemyCountText);
        v.Inject(container);
    }

    // The controller of the loaded level scene; null once it is gone.
    static SceneController* Instance() { return _instance.Get(); }

    // The scene is built (and every other part of it awake) when this runs: the start-up.
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override { AfterFrame(); }
    void OnDestroy() override;

    petri::WagonManager* WagonManager() const;
    EnemyPoolManager* PoolManager() const { return _poolManager; }
    petri::LevelManager* LevelManager() const { return _levelManager; }
    RectTransform* HealthPanelRect() const { return _healthPanelRect.Get(); }
    petri::TrainController* TrainController() const;
    GameState CurrentState() const { return _currentState; }

    // Train and enemies stand still while false; nothing else stops.
    void ChangeGameplayTimescale(bool isGoing) { CanMove = isGoing; }
    void RestartScene();
    // The 1-based index of the level in the list.
    int GetLevelNum() const;
    void ChangeLevel();
    void SendLevelStartEvent() const;

    void Subscribe();
    void UnSubscribe();

    // Developer shortcuts; each acts only when its key was released this frame.
    void AddMoney(int value);
    void AddWagon();
    void AddWagons();
    void AutoWaveComplete();
    void ToggleGodMode();

    // The floating-text callback coins use through the coin holder.
    std::function<void(const std::string&, Vec3)> onShowText;
    bool CanMove = true;
    DiContainer* container = nullptr;

protected:
    virtual void AfterFrame();
    virtual void StartWave();
    virtual void WaveChange();
    virtual void CheckUnlocks();
    virtual void Win();
    virtual void Revive();

    void WaveComplete();
    void Lose();
    void LevelEnd();
    void StateChange(GameState state);

    void CreateWagons();
    void ShowReviveAd();
    void ReviveLocomotive();
    void ReviveSkip();
    void SendStageStartEvent() const;
    void SendStageFinishEvent(const std::string& result) const;
    void SendLevelFinishEvent(const std::string& result) const;
    // Shows an interstitial when one may show, else goes straight on.
    void RelayInterstitial(const std::string& placement, const std::function<void()>& completion);

    void TakeLevelIdentity(int index);
    // The level template at the list index, instantiated with its wave runner and enemy pool.
    void CreateLevel(int index);
    void CreateLocomotive();
    void FollowLocomotive();
    void ConnectTexts();
    int StageNum() const;
    int CompletionTime() const;
    int LevelCount() const;

    Ref<petri::TrainController> _trainController;
    Ref<BodyCreateManager> _bodyCreateManager;
    Ref<TextPoolManager> _textPoolManager;
    Ref<CoinHolder> _coinHolder;
    Ref<ArenaBorders> _damageZoneManager;
    Ref<CameraShakeManager> _cameraShakeManager;
    Ref<TrainOverrider> _trainOverrider;
    Ref<petri::WagonManager> _wagonManager;
    Ref<AdManager> _adManager;
    Ref<GameObject> _mainUIPanel;
    Ref<WavesPanel> _wavesPanel;
    Ref<LevelUpPopup> _levelUpPopup;
    Ref<WinPopup> _winPopup;
    Ref<RevivePopup> _revivePopup;
    Ref<LosePopup> _losePopup;
    Ref<UnlockPopup> _unlockPopup;
    Ref<FollowCamera> _virtualCamera;
    Ref<CameraRig> _cameraBrain;
    const LevelDatabase* _levelDatabase = nullptr;
    Ref<RectTransform> _healthPanelRect;
    Ref<Text> _enemyCountText;

    TapManager _tapManager;
    EnemyPoolManager* _poolManager = nullptr;
    petri::LevelManager* _levelManager = nullptr;
    GameState _currentState = GameState::None;
    bool _isRecovery = false;
    int _levelNum = 0;
    int _levelCount = 0;
    int _levelLoop = 0;
    std::string _levelName;
    std::string _levelDifficulty;
    float _stageStartTime = 0;
    bool _isRevived = false;

private:
    void DeveloperShortcuts();

    static inline Ref<SceneController> _instance;
};

}  // namespace petri
