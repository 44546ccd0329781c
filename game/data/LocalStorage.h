#pragma once
#include <memory>

#include "game/data/GameData.h"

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

    static int LocalMoney() { return _localMoney; }
    static void SetLocalMoney(int money) { _localMoney = money; }

    // Tests only: no record and no level coins, as at application start.
    static void ResetForTests();

private:
    static inline std::shared_ptr<petri::GameData> _gameData;
    static inline int _localMoney = 0;
};

}  // namespace petri
