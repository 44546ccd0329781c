#pragma once
#include <memory>

#include "game/data/GameData.h"
#include "game/data/ProgressLimits.h"

namespace petri {

// Holds the live progress record, shared by every scene for the whole run, and the coins collected
// in the level being played (not stored).
class LocalStorage {
public:
    LocalStorage() = delete;

    // Null until the first save point loads the record. Keep a copy of the pointer to unsubscribe
    // from a record that may be replaced meanwhile.
    static const std::shared_ptr<petri::GameData>& GameData() { return _gameData; }
    static void SetGameData(std::shared_ptr<petri::GameData> data) { _gameData = std::move(data); }

    // Reads the stored record when none is live, brought into the range of the limits.
    static void EnsureLoaded();
    // What the content allows a stored record to hold; set once the content is loaded.
    static void SetLimits(ProgressLimits limits) { _limits = std::move(limits); }
    static const ProgressLimits& Limits() { return _limits; }

    static int LocalMoney() { return _localMoney; }
    static void SetLocalMoney(int money) { _localMoney = money; }

    // Tests only: no record, no level coins and no limits, as at application start.
    static void ResetForTests();

private:
    static inline std::shared_ptr<petri::GameData> _gameData;
    static inline int _localMoney = 0;
    static inline ProgressLimits _limits;
};

}  // namespace petri
