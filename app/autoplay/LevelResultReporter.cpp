/*
 * Tallies one level by listening to two events: the locomotive's damage and the game state. Begin
 * resets the tallies and subscribes; a state of LevelEnd that follows a Win or Lose unsubscribes
 * and passes the finished line to the handler. The subscription keys serve as the state: a held
 * _stateKey means a level is being followed. Both callbacks capture this, so Stop has to run
 * before the object goes, which the destructor sees to.
 */
#include "app/autoplay/LevelResultReporter.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Json.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Time.h"
#include "game/core/StateController.h"
#include "game/data/LocalStorage.h"
#include "game/train/Locomotive.h"
#include "game/train/TrainController.h"

namespace petri {

void LevelResultReporter::Begin(int level, TrainController* train) {
    // Drops the subscriptions of a level that never ended; otherwise its callbacks would go on
    // adding to the new tallies.
    Stop();
    _level = level;
    _waves = 0;
    _result.clear();
    _startTime = Time::SecondsPrecise();
    _damage = 0;
    _train = train;
    _locomotive = train ? train->GetLocomotive() : nullptr;
    if (_locomotive) _damageKey = _locomotive->TakenDamage.Add([this](float damage) { _damage += damage; });
    _stateKey = StateController::Instance().OnGameStateChanged.Add([this](GameState state) { OnState(state); });
}

void LevelResultReporter::Stop() {
    // Needs the locomotive the key came from, so Begin calls Stop before it replaces _locomotive.
    // If that locomotive is gone, only the key is dropped.
    if (_damageKey && _locomotive) _locomotive->TakenDamage.Remove(*_damageKey);
    _damageKey.reset();
    if (!_stateKey) return;
    StateController::Instance().OnGameStateChanged.Remove(*_stateKey);
    _stateKey.reset();
}

void LevelResultReporter::OnState(GameState state) {
    switch (state) {
        case GameState::WaveCompleted: ++_waves; break;
        case GameState::Win: _result = "win"; break;
        case GameState::Lose: _result = "lose"; break;
        case GameState::LevelEnd:
            // The popup of an outcome ends the level; a LevelEnd without one is not a finish.
            if (_result.empty()) return;
            // Stop leaves the tallies and references alone, so Line can still read them.
            // Unsubscribing first also lets the handler call Begin without the new subscriptions
            // being removed afterwards.
            Stop();
            _onLine(Line());
            break;
        default: break;
    }
}

std::string LevelResultReporter::Line() const {
    Json line = Json::object();
    line["level"] = _level;
    line["result"] = _result;
    line["waves"] = _waves;
    // Rounded to tenths of a second: 83.24 becomes 832.4, then 832, then 83.2.
    line["time"] = std::round((Time::SecondsPrecise() - _startTime) * 10) / 10;
    line["coins"] = LocalStorage::LocalMoney();
    line["wagons"] = WagonKinds();
    line["upgrades"] = UpgradesBought();
    line["damage"] = std::lround(_damage);
    // Health below zero is reported as 0, and so is a locomotive that no longer exists.
    line["health"] = _locomotive ? std::lround(std::max(_locomotive->Health(), 0.0f)) : 0L;
    return line.dump();
}

std::vector<std::string> LevelResultReporter::WagonKinds() const {
    std::vector<std::string> kinds;
    if (!_train) return kinds;
    for (const Wagon* car : _train->Wagons())
        if (!dynamic_cast<const Locomotive*>(car)) kinds.emplace_back(EnumName(car->WagonType()));
    return kinds;
}

// Adds up levels, not kinds: one upgrade at level 2 and another at level 1 count as 3. No record,
// or one without upgrades, gives 0.
int LevelResultReporter::UpgradesBought() {
    const auto& record = LocalStorage::GameData();
    if (!record || !record->UpgradeLevels) return 0;
    int bought = 0;
    const LocomotiveUpgradeMap& locomotives = *record->UpgradeLevels;
    for (int i = 0; i < locomotives.Count(); ++i) {
        const auto upgrades = locomotives.At(i).second;
        if (!upgrades) continue;
        for (int j = 0; j < upgrades->Count(); ++j) bought += upgrades->At(j).second;
    }
    return bought;
}

}  // namespace petri
