/*
 * Reads the progress record at most once while it is live.
 */
#include "game/data/LocalStorage.h"

#include "game/data/ProgressSanitizer.h"
#include "game/data/Storage.h"

namespace petri {

void LocalStorage::EnsureLoaded() {
    if (_gameData) return;
    std::shared_ptr<petri::GameData> record = Storage::Load<petri::GameData>(SaveFormat::JSON);
    // Set the limits first: with empty ones, each stored wagon would be dropped here.
    ProgressSanitizer::Apply(*record, _limits);
    _gameData = std::move(record);
}

void LocalStorage::ResetForTests() {
    _gameData.reset();
    _localMoney = 0;
    _limits = {};
}

}  // namespace petri
