/*
 * Runs the tutorial level from set-up to win. Awake builds the level and train, stores the forced
 * wagons on the first entry, and then either resumes a wave in progress or leaves wave 0 waiting
 * for StartTutorialWave. The stored record decides between these paths through CurrentWave,
 * IsTutorialStarted and IsWagonChosen.
 */
#include "game/level/TutorialSceneController.h"

#include "engine/scene/GameObject.h"
#include "game/ads/AdDisplayer.h"
#include "game/data/GameData.h"
#include "game/enemies/ArenaBorders.h"
#include "game/enemies/EnemyPoolManager.h"
#include "game/level/TrainOverrider.h"
#include "game/train/BodyCreateManager.h"
#include "game/train/TrainController.h"
#include "game/ui/LevelUpPopup.h"
#include "game/ui/WavesPanel.h"
#include "game/ui/WinPopup.h"

namespace petri {

void TutorialSceneController::Awake() {
    _instance = this;
    EnsureRecord();
    AdDisplayer::SetBannerState(false, "tutorial_level");
    const int index = GetLevelNum() - 1;
    ReadLevelStart(index);
    CreateLevel(index);
    Subscribe();
    PrepareTrain();
    _trainController->AddBorders(*_damageZoneManager);
    if (!Record().IsTutorialStarted) StoreTutorialTrain();
    FollowLocomotive();
    // Read after StoreTutorialTrain, so wagons stored a moment ago count as well.
    _isRecovery = !Record().WagonTypes.empty();
    _poolManager->CreatePool();
    _levelUpPopup->Init(*_bodyCreateManager->WagonManager());

    // At wave 0 nothing starts here. In a resumed wave, a wagon already chosen starts the wave
    // directly; otherwise the level-up popup comes first.
    if (Record().CurrentWave != 0) {
        if (Record().IsWagonChosen)
            SetState(GameState::StartWave);
        else
            _levelUpPopup->Show(false);
    }
    ConnectTexts();
    SendLevelStartEvent();
    _wavesPanel->gameObject().SetActive(false);
}

// The tutorial's wagons become the player's stored train; they are built when the first wave starts.
void TutorialSceneController::StoreTutorialTrain() {
    GameData& record = Record();
    // Types and levels are parallel lists, where entry i of both describes one wagon, so they are
    // cleared and filled together. Without an overrider both end up empty.
    record.WagonTypes.clear();
    record.WagonLevels.clear();
    if (_trainOverrider) {
        for (const DataWagon* wagon : _trainOverrider->WagonsOverride()) {
            record.WagonTypes.push_back(wagon->WagonType);
            record.WagonLevels.push_back(1);
        }
    }
    record.IsTutorialStarted = true;
}

void TutorialSceneController::StartTutorialWave() {
    // A resumed wave has been dealt with in Awake, and this check keeps it from being started a
    // second time.
    if (Record().CurrentWave == 0) SetState(GameState::StartWave);
}

void TutorialSceneController::ShowInterface() {
    _wavesPanel->gameObject().SetActive(true);
    SetActive(_mainUIPanel, true);
}

void TutorialSceneController::AfterFrame() {
    SceneController::AfterFrame();
    _trainController->UpdateLocomotiveHealthPosition();
}

void TutorialSceneController::Win() {
    SendLevelFinishEvent("win");
    SendStageFinishEvent("win");
    ChangeLevel();
    _wavesPanel->gameObject().SetActive(false);
    SetActive(_mainUIPanel, false);
    _winPopup->Show();
}

}  // namespace petri
