/*
 * Builds one level and carries it from wave to wave to its outcome. Awake creates the level from
 * the stored record, wires the parts together, then either resumes a stored train or opens the
 * level-up popup. After that the state controller's events drive the handlers here, which settle
 * one step and often ask for the next through SetState. The physics step moves train and enemies
 * only while a wave runs or has just been completed. The wave runner and enemy pool come from
 * CreateLevel, so it has to run before anything that uses them.
 */
#include "game/level/SceneController.h"

#include "engine/inject/DiContainer.h"
#include "engine/input/Input.h"
#include "engine/render/CameraRig.h"
#include "engine/render/FollowCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdDisplayer.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdTimer.h"
#include "game/ads/analytics/AnalyticsManager.h"
#include "game/core/LevelDatabase.h"
#include "game/core/StateController.h"
#include "game/data/Counter.h"
#include "game/data/GameData.h"
#include "game/data/LocalStorage.h"
#include "game/enemies/ArenaBorders.h"
#include "game/enemies/EnemyPoolManager.h"
#include "game/enemies/LevelManager.h"
#include "game/level/LevelIdentity.h"
#include "game/level/TrainOverrider.h"
#include "game/menu/UnlockPopup.h"
#include "game/pickups/CoinHolder.h"
#include "game/toolkit/behaviours/CameraShakeManager.h"
#include "game/train/BodyCreateManager.h"
#include "game/train/Locomotive.h"
#include "game/train/TrainController.h"
#include "game/train/WagonManager.h"
#include "game/ui/LevelUpPopup.h"
#include "game/ui/LosePopup.h"
#include "game/ui/RevivePopup.h"
#include "game/ui/TextPoolManager.h"
#include "game/ui/WavesPanel.h"
#include "game/ui/WinPopup.h"

namespace petri {

void SceneController::Awake() {
    _instance = this;
    EnsureRecord();
    // The list repeats: with five levels a stored LevelNum of 7 plays index 2. The list must hold
    // at least one level, as a remainder by 0 is undefined.
    const int index = Record().LevelNum % LevelCount();
    CreateLevel(index);
    // The rest of the start-up still runs on the level just created, so index keeps the old place
    // while the record already holds the next number.
    if (_levelManager->CheckWave()) {
        Record().CurrentWave = 0;
        Record().WagonTypes.clear();
        Record().WagonLevels.clear();
        Record().LevelNum = Counter::Add(Record().LevelNum, 1);
        World::Instance().LoadScene(1);
    }
    ReadLevelStart(index);
    // Before PrepareTrain, so the train controller is already listening when the body maker starts
    // making bodies.
    Subscribe();
    PrepareTrain();

    // Stored wagons mean a run was broken off; CreateWagons loads them back when the first wave
    // begins.
    _isRecovery = !Record().WagonTypes.empty();
    if (_trainOverrider) {
        // The train lays each one behind the locomotive as it joins.
        for (const DataWagon* wagon : _trainOverrider->WagonsOverride()) _wagonManager->GetWagonWithAdd(wagon->WagonType, 1, true);
    }
    FollowLocomotive();
    _trainController->AddBorders(*_damageZoneManager);
    _poolManager->CreatePool();
    _levelUpPopup->Init(*_bodyCreateManager->WagonManager());
    _levelUpPopup->onShowInterstitial.Add(this, &SceneController::RelayInterstitial);

    // Straight into the wave only if the choice for it was already made; WaveComplete clears that
    // mark, so a restart between waves opens the popup again.
    if (_isRecovery && Record().IsWagonChosen)
        SetState(GameState::StartWave);
    else
        _levelUpPopup->Show(false);
    ConnectTexts();
    SendLevelStartEvent();
}

void SceneController::ReadLevelStart(int index) {
    LocalStorage::SetLocalMoney(0);
    _levelCount = Record().LevelCount + 1;
    _levelNum = Record().LevelNum;
    // Needs _levelNum to be set already, as the loop is worked out from it.
    TakeLevelIdentity(index);
}

void SceneController::PrepareTrain() {
    _wavesPanel->Init(static_cast<int>(_levelManager->DataWaves().size()), _levelNum);
    _bodyCreateManager->Init(_cameraShakeManager.Get(), *_poolManager);
    CreateLocomotive();
    _trainController->Init();
}

GameData& SceneController::Record() { return *LocalStorage::GameData(); }

void SceneController::SetState(GameState state) { StateController::Instance().SetState(state); }

void SceneController::SetActive(const Ref<GameObject>& object, bool active) {
    // A reference left unset is passed over, so the main panel is optional.
    if (object) object->SetActive(active);
}

// The record is read from the first step of the start-up on, before the scene's save point wakes.
void SceneController::EnsureRecord() {
    LocalStorage::EnsureLoaded();
}

// The level's name comes from the list index picked at start-up, the loop from the stored level;
// they differ only in a start-up that found its wave stale and already asked for the next level.
void SceneController::TakeLevelIdentity(int index) {
    const LevelIdentity level = LevelIdentity::Of(index, LevelCount());
    _levelName = level.name;
    _levelDifficulty = level.difficulty;
    // With five levels and a stored number of 12 the loop is 12 / 5 + 1 = 3.
    _levelLoop = LevelIdentity::Of(_levelNum, LevelCount()).loop;
}

int SceneController::LevelCount() const {
    return _levelDatabase ? static_cast<int>(_levelDatabase->levels.size()) : 0;
}

void SceneController::CreateLevel(int index) {
    const Template& level = _levelDatabase->levels[static_cast<std::size_t>(index)];
    GameObject& instance = container ? container->Instantiate(level) : level.Instantiate();
    // The wave runner has to sit on the template's root, while the pool may sit on a child.
    _levelManager = instance.GetComponent<petri::LevelManager>();
#ifdef PETRI_DEVELOPER_KEYS
    _levelManager->enemyCountText = _enemyCountText;
#else
    // The enemy counter is a developer's read-out.
    if (_enemyCountText) _enemyCountText->gameObject().SetActive(false);
#endif
    _poolManager = instance.GetComponentInChildren<EnemyPoolManager>(true);
}

void SceneController::CreateLocomotive() {
    const DataLocomotive* forced = _trainOverrider ? _trainOverrider->LocomotiveOverride() : nullptr;
    _bodyCreateManager->CreateLocomotive(forced ? forced->Type : LocomotiveType::None);
}

void SceneController::FollowLocomotive() {
    Transform* head = _trainController->FirstWagonTransform();
    // Enemies and camera share one target, the transform at the front of the train, so the
    // locomotive must exist by now.
    _poolManager->SetTarget(head);
    if (_virtualCamera) {
        _virtualCamera->Follow = head;
        _virtualCamera->LookAt = head;
    }
}

void SceneController::ConnectTexts() {
    if (_textPoolManager) {
        // The callback keeps its own reference to the pool and tests it at each call, so a text
        // asked for after the pool is gone is dropped.
        onShowText = [pool = _textPoolManager](const std::string& text, Vec3 position) {
            if (pool) pool->ShowText(text, position);
        };
    }
    if (_coinHolder) {
        _coinHolder->onShowText.Add([this](const std::string& text, Vec3 position) {
            // Looks up onShowText at the time of the call, so a callback set later is used, and an
            // empty one, which would throw if called, is skipped.
            if (onShowText) onShowText(text, position);
        });
    }
}

void SceneController::Subscribe() {
    StateController& states = StateController::Instance();
    states.OnGameStateChanged.Add(this, &SceneController::StateChange);
    states.onStartWave.Add(this, &SceneController::StartWave);
    states.onWaveChange.Add(this, &SceneController::WaveChange);
    states.onWaveComplete.Add(this, &SceneController::WaveComplete);
    states.onUnlock.Add(this, &SceneController::CheckUnlocks);
    states.onWin.Add(this, &SceneController::Win);
    states.onLose.Add(this, &SceneController::Lose);
    states.onRevive.Add(this, &SceneController::Revive);
    states.onLevelEnd.Add(this, &SceneController::LevelEnd);
    _bodyCreateManager->OnBodyCreated.Add(_trainController.Get(), &TrainController::AddWagon);
    _poolManager->EnemyKilled.Add(_wavesPanel.Get(), &WavesPanel::FillUpdate);
    _poolManager->EnemyKilled.Add(_levelManager, &LevelManager::EnemyKilled);
    _levelManager->WaveChanged.Add(_wavesPanel.Get(), &WavesPanel::Refresh);
    _levelManager->onUpdateEnemiesCount.Add(_wavesPanel.Get(), &WavesPanel::UpdateEnemiesCount);
    // The first death offers a revive and any later one loses the level, because OfferRevive sets
    // _isRevived.
    _trainController->onDeath.Add([this] { SetState(_isRevived ? GameState::Lose : GameState::Revive); });
}

void SceneController::UnSubscribe() {
    // Can run twice for one scene, from LevelEnd and then from OnDestroy, so it must stay harmless
    // when the handlers are already removed.
    StateController& states = StateController::Instance();
    states.OnGameStateChanged.Remove(this, &SceneController::StateChange);
    states.onStartWave.Remove(this, &SceneController::StartWave);
    states.onWaveChange.Remove(this, &SceneController::WaveChange);
    states.onWaveComplete.Remove(this, &SceneController::WaveComplete);
    states.onUnlock.Remove(this, &SceneController::CheckUnlocks);
    states.onWin.Remove(this, &SceneController::Win);
    states.onLose.Remove(this, &SceneController::Lose);
    states.onRevive.Remove(this, &SceneController::Revive);
    states.onLevelEnd.Remove(this, &SceneController::LevelEnd);
    // The scene's own parts may be gone already when the scene is unloaded.
    if (_bodyCreateManager && _trainController)
        _bodyCreateManager->OnBodyCreated.Remove(_trainController.Get(), &TrainController::AddWagon);
    if (_poolManager) {
        _poolManager->EnemyKilled.Remove(_wavesPanel.Get(), &WavesPanel::FillUpdate);
        _poolManager->EnemyKilled.Remove(_levelManager, &LevelManager::EnemyKilled);
    }
    if (_levelManager) _levelManager->WaveChanged.Remove(_wavesPanel.Get(), &WavesPanel::Refresh);
}

void SceneController::StateChange(GameState state) {
    // LevelEnd sticks: no later state replaces it, and OnDestroy relies on that to tell a finished
    // level from one left midway.
    if (_currentState != GameState::LevelEnd) _currentState = state;
}

void SceneController::FixedUpdate() {
    if (!CanMove) return;
    if (_currentState != GameState::Game && _currentState != GameState::WaveCompleted) return;
    // Indexed before anything moves, so the index holds the places from the start of this step.
    _poolManager->IndexEnemies();
    _trainController->Move();
    _poolManager->Move();
}

void SceneController::Update() {
    // CanMove is not asked here, so taps are still handled while train and enemies stand still.
    if (_currentState == GameState::Game || _currentState == GameState::WaveCompleted) _tapManager.Update();
#ifdef PETRI_DEVELOPER_KEYS
    DeveloperShortcuts();
#endif
}

void SceneController::AfterFrame() {
    // The camera moves first, so the health positions that follow can go by this frame's view.
    if (_cameraBrain) _cameraBrain->ManualUpdate();
    _trainController->UpdateWagonsHealthPositions();
    _levelManager->UpdateEnemiesHealthPositions();
}

void SceneController::OnDestroy() {
    UnSubscribe();
    if (_currentState != GameState::LevelEnd) {
        SendLevelFinishEvent("leave");
        SendStageFinishEvent("leave");
    }
    // Another controller may have taken over the instance in its own Awake; only the current
    // holder may clear it.
    if (_instance == this) _instance.Reset();
}

void SceneController::RestartScene() { World::Instance().LoadScene(0); }

// With five levels a stored 4 gives 5 and a stored 5 gives 1. It reads the live record, so after
// Win it already names the next level.
int SceneController::GetLevelNum() const { return Record().LevelNum % LevelCount() + 1; }

void SceneController::ChangeLevel() { Record().LevelNum = Counter::Add(Record().LevelNum, 1); }

void SceneController::SendLevelStartEvent() const {
    // Sent counted from 1 and without wrapping: a stored number of 7 goes out as 8, while the name
    // follows the place in the list.
    AnalyticsManager::LevelStart(_levelNum + 1, _levelName, _levelCount, _levelDifficulty, _levelLoop);
}

int SceneController::StageNum() const { return _wavesPanel ? _wavesPanel->CurrentWaveNum() + 1 : 1; }

// Counted from the latest BeginWave and cut to whole seconds, so 42.9 is sent as 42.
int SceneController::CompletionTime() const { return static_cast<int>(Time::Seconds() - _stageStartTime); }

// The scene's own parts may be gone already when the scene is unloaded.
int SceneController::WaveProgress() const { return _wavesPanel ? _wavesPanel->GetWaveProgress() : 0; }

void SceneController::SendStageStartEvent() const {
    const int stage = StageNum();
    AnalyticsManager::StageStart(_levelNum + 1, _levelName, _levelCount, _levelDifficulty, _levelLoop, stage,
                                 AnalyticsManager::NumberedName(stage));
}

void SceneController::SendStageFinishEvent(const std::string& result) const {
    const int stage = StageNum();
    AnalyticsManager::StageComplete(_levelNum + 1, _levelName, _levelCount, _levelDifficulty, _levelLoop, stage,
                                    AnalyticsManager::NumberedName(stage), result, CompletionTime(), WaveProgress());
}

void SceneController::SendLevelFinishEvent(const std::string& result) const {
    AnalyticsManager::LevelComplete(_levelNum + 1, _levelName, _levelCount, _levelDifficulty, _levelLoop, result,
                                    CompletionTime(), WaveProgress());
}

void SceneController::RelayInterstitial(const std::string& placement, const std::function<void()>& completion) {
    // The completion runs at once when no interstitial may show; otherwise the ad manager is given
    // it, so the caller's next step belongs in the completion and not after this call.
    if (AdTimer::CanShowInterstitial() && _adManager)
        _adManager->ShowInterstitial(placement, completion, true);
    else if (completion)
        completion();
}

void SceneController::StartWave() { BeginWave(true); }

void SceneController::BeginWave(bool banner) {
    AdDisplayer::SetBannerState(banner, "start_game");
    _levelManager->StartWave();
    // Asked for after StartWave, so the count is that of the wave just started.
    _wavesPanel->SetEnemiesCount(_levelManager->WaveEnemyCount());
    _trainController->ResetWagons();
    _stageStartTime = Time::Seconds();
    SendStageStartEvent();
    CreateWagons();
    _wavesPanel->ShowWave(false);
    // Last, because from this state on the physics step moves the train and the enemies.
    SetState(GameState::Game);
}

void SceneController::CreateWagons() {
    if (_isRecovery) {
        // Cleared so the stored wagons are loaded once; later waves go on with the train as it
        // stands.
        _isRecovery = false;
        _bodyCreateManager->LoadWagons();
    }
    _trainController->UpdateSpeed();
}

void SceneController::WaveComplete() {
    SendStageFinishEvent("win");
    // The choice was for the wave just won; the next wave needs a new one.
    Record().IsWagonChosen = false;
    _wavesPanel->StartRoutine(_wavesPanel->ShowWaveCompleted());
}

void SceneController::WaveChange() { NextStage(true); }

void SceneController::NextStage(bool banner) {
    if (!_levelManager->IsLevelCompleted()) {
        AdDisplayer::SetBannerState(banner, "wave_change");
        _levelUpPopup->Show(false);
    } else {
        // After the last wave the way leads through CheckUnlocks to Win, with no further level-up
        // popup.
        SetState(GameState::Unlock);
    }
}

void SceneController::CheckUnlocks() {
    // Still the number of the level just finished, as Win raises it only later.
    const int levelNum = Record().LevelNum;
    if (!_unlockPopup || !_unlockPopup->CanShowUnlock(levelNum)) {
        SetState(GameState::Win);
        return;
    }
    _wavesPanel->Hide();
    SetActive(_mainUIPanel, false);
    AdDisplayer::SetBannerState(true, "level_complete");
    // Set before the popup shows, since closing it is the only way on to Win from here. It
    // captures nothing, so it does not depend on this object.
    _unlockPopup->onClose = [] { SetState(GameState::Win); };
    _unlockPopup->gameObject().SetActive(true);
    _unlockPopup->ShowUnlock(levelNum);
}

void SceneController::Win() {
    SendLevelFinishEvent("win");
    SendStageFinishEvent("win");
    // Raised before the popup shows, so the record already points to the next level while
    // _levelNum keeps the finished one for analytics.
    Record().LevelNum = Counter::Add(Record().LevelNum, 1);
    _wavesPanel->Hide();
    SetActive(_mainUIPanel, false);
    _winPopup->Show();
    OfferOutcomeAds(*_winPopup, "win_multiplier_reward");
}

void SceneController::Lose() {
    SendLevelFinishEvent("lose");
    SendStageFinishEvent("lose");
    _wavesPanel->Hide();
    SetActive(_mainUIPanel, false);
    // LevelNum stays as it is after a loss, so the same level is played again.
    _losePopup->Show(static_cast<int>(_levelManager->DataWaves().size()));
    OfferOutcomeAds(*_losePopup, "lose_multiplier_reward");
}

// The popup's multiplier advertisement pays through the popup, or resets it when it fails.
void SceneController::OfferOutcomeAds(OutcomePopup& popup, const std::string& rewardPlacement) {
    // Both ad callbacks hold the popup by reference, so it has to live until the advertisement
    // reports back.
    popup.onShowRewardAd.Add([this, &popup, rewardPlacement] {
        _adManager->ShowRewardAd(
            rewardPlacement,
            [&popup] {
                if (popup.onIncreaseReward) popup.onIncreaseReward();
            },
            [&popup] { popup.ResetMultiplier(); });
    });
    popup.onShowInterstitial.Add(this, &SceneController::RelayInterstitial);
}

void SceneController::Revive() { OfferRevive(true); }

void SceneController::OfferRevive(bool banner) {
    AdDisplayer::SetBannerState(banner, "revive");
    SetActive(_mainUIPanel, false);
    _revivePopup->Show();
    _revivePopup->onShowAd.Add(
        [this] { _adManager->ShowRewardAd("revive", [this] { ShowReviveAd(); }, [this] { ReviveSkip(); }); });
    _revivePopup->onSkipRevive.Add(this, &SceneController::ReviveSkip);
    // Set by the offer itself, whether taken or not, so a level offers one revive at most.
    _isRevived = true;
}

void SceneController::ShowReviveAd() {
    // Runs once the advertisement has been earned; the locomotive is brought back before the popup
    // goes and the main panel returns.
    ReviveLocomotive();
    _revivePopup->Hide();
    SetActive(_mainUIPanel, true);
}

void SceneController::ReviveLocomotive() {
    AdDisplayer::SetBannerState(false, "revive");
    _trainController->ReviveLocomotive();
    // Lost after the wave's last kill: the wave stays won and the cycle goes on to the shop.
    SetState(_levelManager->IsWaveCompleted() ? GameState::WaveChange : GameState::Game);
}

void SceneController::ReviveSkip() {
    // Also reached from a failed advertisement; taking the handler off keeps a later skip from
    // asking for the loss again.
    _revivePopup->onSkipRevive.Remove(this, &SceneController::ReviveSkip);
    _revivePopup->gameObject().SetActive(false);
    SetState(GameState::Lose);
}

void SceneController::LevelEnd() {
    UnSubscribe();
    // A merge still pending would write the finished level's train back into the record.
    _trainController->StopAllRoutines();
    // An empty wagon list makes the next start-up a fresh one and not a recovery, after a win and
    // a loss alike.
    Record().CurrentWave = 0;
    Record().WagonTypes.clear();
    Record().WagonLevels.clear();
}

void SceneController::AddMoney(int value) {
    if (Input::GetKeyUp(Key::C)) Record().SetMoney(Counter::Add(Record().Money(), value));
    if (Input::GetKeyUp(Key::X)) Record().SetMoney(Counter::Add(Record().Money(), Counter::Multiply(value, 1000)));
}

void SceneController::AddWagon() {
    if (Input::GetKeyUp(Key::V)) _bodyCreateManager->CreateWagon();
}

void SceneController::AddWagons() {
    if (Input::GetKeyUp(Key::B)) _bodyCreateManager->CreateWagonsDebug(_poolManager->Index());
}

void SceneController::AutoWaveComplete() {
    if (Input::GetKeyUp(Key::W)) _levelManager->KillWave();
}

void SceneController::ToggleGodMode() {
    if (Input::GetKeyUp(Key::G)) _trainController->ToggleGodMode();
}

void SceneController::DeveloperShortcuts() {
    // Called each frame whatever the state, so the keys also work between waves. With 100 here, C
    // adds 100 and X adds 100 * 1000 = 100000.
    AddMoney(100);
    AddWagon();
    AddWagons();
    AutoWaveComplete();
    ToggleGodMode();
}

}  // namespace petri
