#pragma once
#include "game/level/SceneController.h"

namespace petri {

// The tutorial level: its train comes from the scene's overrides, stored once as the player's, its
// first wave waits for the tutorial's introduction, banners stay off, and a win only moves the
// player on to the first real level.
class TutorialSceneController : public FieldComponent<TutorialSceneController, SceneController> {
public:
    template <class V>
    void Fields(V& v) {
        SceneController::Fields(v);
    }

    void Awake() override;

    // The end of the introduction: the first wave starts, unless the tutorial is resumed.
    void StartTutorialWave();
    // Reveals the level's interface, hidden while the introduction runs.
    void ShowInterface();

protected:
    void AfterFrame() override;
    void StartWave() override { BeginWave(false); }
    void WaveChange() override { NextStage(false); }
    void CheckUnlocks() override { SetState(GameState::Win); }
    void Win() override;
    void Revive() override { OfferRevive(false); }

private:
    void StoreTutorialTrain();
};

}  // namespace petri
