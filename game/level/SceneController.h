#pragma once
#include <functional>
#include <string>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Vec3.h"
#include "engine/inject/DiContainer.h"
#include "engine/render/CameraRig.h"
#include "engine/render/FollowCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/core/GameState.h"
#include "game/core/LevelDatabase.h"
#include "game/enemies/ArenaBorders.h"
#include "game/enemies/EnemyPoolManager.h"
#include "game/enemies/LevelManager.h"
#include "game/level/TrainOverrider.h"
#include "game/menu/UnlockPopup.h"
#include "game/pickups/CoinHolder.h"
#include "game/toolkit/behaviours/CameraShakeManager.h"
#include "game/train/BodyCreateManager.h"
#include "game/train/TapManager.h"
#include "game/train/TrainController.h"
#include "game/train/WagonManager.h"
#include "game/ui/LevelUpPopup.h"
#include "game/ui/LosePopup.h"
#include "game/ui/RevivePopup.h"
#include "game/ui/TextPoolManager.h"
#include "game/ui/WavesPanel.h"
#include "game/ui/WinPopup.h"

namespace petri {

class GameData;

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

    petri::WagonManager* WagonManager() const { return _wagonManager.Get(); }
    EnemyPoolManager* PoolManager() const { return _poolManager; }
    // The loose coins of the level.
    petri::CoinHolder* LooseCoins() const { return _coinHolder.Get(); }
    petri::LevelManager* LevelManager() const { return _levelManager; }
    RectTransform* HealthPanelRect() const { return _healthPanelRect.Get(); }
    petri::TrainController* TrainController() const { return _trainController.Get(); }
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

    // The steps the level and the tutorial share; the tutorial keeps its banner off.
    void BeginWave(bool banner);
    void NextStage(bool banner);
    void OfferRevive(bool banner);

    void CreateWagons();
    void ShowReviveAd();
    void ReviveLocomotive();
    void ReviveSkip();
    void SendStageStartEvent() const;
    void SendStageFinishEvent(const std::string& result) const;
    void SendLevelFinishEvent(const std::string& result) const;
    // Shows an interstitial when one may show, else goes straight on.
    void RelayInterstitial(const std::string& placement, const std::function<void()>& completion);
    void OfferOutcomeAds(OutcomePopup& popup, const std::string& rewardPlacement);

    void TakeLevelIdentity(int index);
    // Plays from the stored progress, loading it first when no save point has yet.
    static void EnsureRecord();
    static GameData& Record();
    static void SetState(GameState state);
    static void SetActive(const Ref<GameObject>& object, bool active);
    // The coins, the level number and the analytics identity at the level's start.
    void ReadLevelStart(int index);
    // The wave display, the body maker, and the locomotive at the head of the train.
    void PrepareTrain();
    // The level template at the list index, instantiated with its wave runner and enemy pool.
    void CreateLevel(int index);
    void CreateLocomotive();
    void FollowLocomotive();
    void ConnectTexts();
    int StageNum() const;
    int CompletionTime() const;
    int WaveProgress() const;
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

    static inline Ref<SceneController> _instance;

private:
    void DeveloperShortcuts();
};

}  // namespace petri
