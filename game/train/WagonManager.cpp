/*
 * Keeps one record per wagon and moves those records to and from the saved progress. Loading sends
 * each saved pair through GetWagonWithAdd, which instantiates, records and announces it; saving
 * writes the records back as two parallel lists. The catalogue built in Awake decides which pairs
 * are accepted, so it has to exist before any wagon is added.
 */
#include "game/train/WagonManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/data/LocalStorage.h"
#include "game/train/Wagon.h"

namespace petri {

void WagonManager::LoadWagons() {
    const auto record = LocalStorage::GameData();
    if (record) WagonCatalogue::ForEachSaved(*record, [this](WagonType type, int level) { AddWagon(type, level, true); });
}

void WagonManager::SaveWagons() {
    const auto record = LocalStorage::GameData();
    if (!record) return;
    std::vector<WagonType> types;
    std::vector<int> levels;
    // Both lists are filled in the same pass, so index i means the same wagon in each. Records
    // without an instance are saved too.
    for (const WagonData& data : _wagons) {
        types.push_back(data.type);
        levels.push_back(data.level);
    }
    record->WagonTypes = std::move(types);
    record->WagonLevels = std::move(levels);
}

Wagon* WagonManager::GetWagonWithAdd(WagonType type, int level, bool hasInvoke) {
    const WagonTemplate* entry = _catalogue.Find(type, level);
    if (!entry) return nullptr;
    GameObject& object = container ? container->Instantiate(entry->prefab) : entry->prefab.Instantiate();
    Wagon* wagon = object.GetComponent<Wagon>();
    if (!wagon) {
        Log::Error("The template \"{}\" has no Wagon", entry->prefab.Name());
        // The instance already exists at this point, so it is destroyed rather than left in the
        // scene without a record.
        Destroy(object);
        return nullptr;
    }
    // Kind and level are set and the record is stored before the event, so listeners meet a
    // finished wagon that Records already lists.
    wagon->SetupData(type, level);
    _wagons.push_back({wagon, type, level});
    onWagonCreated.Invoke(*wagon, hasInvoke);
    return wagon;
}

void WagonManager::AddExistingWagon(Wagon& wagon) {
    WagonType type = wagon.WagonType();
    int level = wagon.WagonLevel();
    if (!_catalogue.HasType(type)) {
        Log::Error("Wrong type {}", EnumName(type));
        type = WagonType::None;
    }
    // The limit is that of the kind after substitution: an unknown kind at level 3 becomes None,
    // whose limit is 1 when it has no templates, so the level is recorded as 1.
    if (level < 1 || level > _catalogue.GetMaxLevel(type)) {
        Log::Error("Wrong level {}", level);
        level = 1;
    }
    _wagons.push_back({&wagon, type, level});
}

void WagonManager::AddWagonData(WagonType type, int level) {
    // The record has no instance: it counts in Records and in saving, but GetWagons skips it.
    if (_catalogue.IsValid(type, level)) _wagons.push_back({nullptr, type, level});
}

void WagonManager::RemoveWagon(Wagon& wagon) {
    const auto it = std::find_if(_wagons.begin(), _wagons.end(), [&wagon](const WagonData& data) { return data.wagon == &wagon; });
    if (it == _wagons.end()) return;
    Destroy(wagon.gameObject());
    _wagons.erase(it);
}

std::vector<Wagon*> WagonManager::GetWagons() const {
    std::vector<Wagon*> wagons;
    for (const WagonData& data : _wagons)
        if (data.wagon) wagons.push_back(data.wagon.Get());
    return wagons;
}

}  // namespace petri
