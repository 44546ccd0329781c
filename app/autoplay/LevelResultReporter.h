#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "game/core/GameState.h"

namespace petri {

class Locomotive;
class TrainController;

// Follows one level through the game states and, when its outcome popup ends it, hands on one JSON
// line: {"level":3,"result":"win","waves":4,"time":83.2,"coins":57,"wagons":["Turret","Shotgun"],"upgrades":2,
// "damage":48,"health":102}: damage is what the locomotive took over the level, health what it has left.
class LevelResultReporter {
public:
    using LineHandler = std::function<void(const std::string&)>;

    explicit LevelResultReporter(LineHandler onLine) : _onLine(std::move(onLine)) {}
    ~LevelResultReporter() { Stop(); }
    LevelResultReporter(const LevelResultReporter&) = delete;
    LevelResultReporter& operator=(const LevelResultReporter&) = delete;

    // A level scene started: its 1-based number and its train. Forgets a level that never ended.
    void Begin(int level, TrainController* train);
    // No level is followed any more (the scene went away).
    void Stop();

    bool Following() const { return _stateKey.has_value(); }
    int WavesCompleted() const { return _waves; }

private:
    void OnState(GameState state);
    std::string Line() const;
    std::vector<std::string> WagonKinds() const;
    // Levels of permanent upgrades in the record, over every locomotive.
    static int UpgradesBought();

    LineHandler _onLine;
    std::optional<Event<GameState>::Key> _stateKey;
    int _level = 0;
    int _waves = 0;
    std::string _result;
    double _startTime = 0;
    float _damage = 0;
    Ref<TrainController> _train;
    Ref<Locomotive> _locomotive;
    std::optional<Event<float>::Key> _damageKey;
};

}  // namespace petri
