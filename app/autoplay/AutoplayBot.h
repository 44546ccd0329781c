#pragma once
#include <cstdint>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>

#include "app/autoplay/BotAnswers.h"
#include "app/autoplay/BotBehaviour.h"
#include "app/autoplay/BotPresser.h"
#include "app/autoplay/JoystickFinger.h"
#include "app/autoplay/LevelResultReporter.h"
#include "app/autoplay/ProgressBar.h"
#include "app/autoplay/SteeringViewReader.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace petri {

class SceneController;

// Plays the game from the stored progress: taps through the menu, the tutorial's introduction, the
// shop and the popups, steers the train through the stick during the fights, and prints one JSON
// line per finished level. It lives on an object that survives scene loads.
class AutoplayBot : public Component {
public:
    struct Settings {
        int levels = 1;
        std::uint32_t seed = 1;
        BotBehaviour behaviour = BotBehaviour::Steady;
        // Game seconds one scene may take before the run counts as stuck.
        double patience = 15 * 60;
        std::ostream* results = &std::cout;   // the JSON lines
        std::ostream* messages = &std::cerr;  // the progress bar and the reason of a stuck run
        bool progressBar = false;
    };

    // Seconds after a scene loads before the bot taps anything, and between two taps.
    static constexpr double kSettleTime = 0.5;
    static constexpr double kTapInterval = 0.4;

    explicit AutoplayBot(Settings settings);
    AutoplayBot(const AutoplayBot&) = delete;
    AutoplayBot& operator=(const AutoplayBot&) = delete;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    bool Done() const { return _exitCode.has_value(); }
    // 0 once the levels are played, 1 for a stuck run; none while playing.
    std::optional<int> ExitCode() const { return _exitCode; }
    int LevelsFinished() const { return _finished; }

private:
    void OnSceneLoaded();
    void OnResult(const std::string& line);
    void Steer(SceneController& level);
    bool CheckProgress();
    static std::string StuckWaveReport(const SceneController& level);
    void ShowProgress();

    Settings _settings;
    BotPresser _presser;
    JoystickFinger _finger;
    SteeringViewReader _eyes;
    // Just under a 20 Hz frame, so that a run at that frame rate still decides every frame.
    static constexpr double kSteeringInterval = 0.0499;
    Vec2 _stick;
    std::optional<double> _steeredAt;
    BotAnswers _answers;
    LevelResultReporter _reporter;
    ProgressBar _progress;
    std::optional<Event<>::Key> _sceneKey;
    double _sceneStart = 0;
    double _nextTap = 0;
    int _finished = 0;
    std::optional<int> _exitCode;
};

}  // namespace petri
