#pragma once
#include <chrono>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace petri {

class SceneController;

// Plays the shipped level with the arena kept full of germs, the bot driving an invulnerable train
// with one wagon of each kind,
// and shows what a frame and a physics step cost. It survives the scene loads it makes: the menu
// first, whose first frame creates the services a level relies on, then the level.
class SwarmDirector : public Component {
public:
    explicit SwarmDirector(int enemies) : _enemies(enemies) {}

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    Ref<Text> readout;

private:
    using Clock = std::chrono::steady_clock;

    // Ends each physics step, after the contacts: what the step cost since this FixedUpdate.
    Routine TimeSteps();
    void TopUp(SceneController& level);

    int _enemies;
    int _framesInMenu = -1;  // -1: the menu is not loaded yet
    bool _armed = false;
    Clock::time_point _stepStart{};
    Clock::time_point _lastFrame{};
    bool _stepTimed = false;
    double _frameMs = 0;
    double _stepMs = 0;
};

}  // namespace petri
