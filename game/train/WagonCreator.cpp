/*
 * Keeps a list of template copies, looked up by kind and level in a catalogue that Awake must
 * build before Start replays the saved wagons. Pairs the catalogue cannot resolve change nothing.
 */
#include "game/train/WagonCreator.h"

#include <algorithm>

#include "game/data/LocalStorage.h"

namespace petri {

void WagonCreator::Start() {
    const auto record = LocalStorage::GameData();
    if (record) WagonCatalogue::ForEachSaved(*record, [this](WagonType type, int level) { AddWagon(type, level); });
}

void WagonCreator::AddWagon(WagonType type, int level) {
    if (const WagonTemplate* entry = _catalogue.Find(type, level)) _createdWagons.push_back(*entry);
}

void WagonCreator::RemoveWagon(WagonType type, int level) {
    const WagonTemplate* entry = _catalogue.Find(type, level);
    if (!entry) return;
    // Entries compare by value, so of several equal ones the first goes and the others keep their
    // order.
    const auto it = std::find(_createdWagons.begin(), _createdWagons.end(), *entry);
    if (it != _createdWagons.end()) _createdWagons.erase(it);
}

}  // namespace petri
