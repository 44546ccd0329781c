#include "game/data/LocalStorage.h"

namespace petri {

void LocalStorage::ResetForTests() {
    _gameData.reset();
    _localMoney = 0;
}

}  // namespace petri
