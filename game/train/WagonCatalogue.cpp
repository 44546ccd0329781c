/*
 * Turns a wagon database into a lookup from a kind and a level to a template. The constructor
 * fills the map once and the queries only read it. HasType guards GetMaxLevel, both feed IsValid,
 * and Find relies on IsValid before it indexes. Levels count from 1, while the vectors behind them
 * count from 0.
 */
#include "game/train/WagonCatalogue.h"

#include "engine/core/Log.h"

namespace petri {

WagonCatalogue::WagonCatalogue(const WagonDatabase* database) {
    if (!database) return;
    for (const DataWagon* data : database->DataWagons) {
        if (!data) continue;
        // With kinds listed as A, B, A, C only A and B are kept: the second A ends the loop before
        // C is reached.
        if (_levels.count(data->WagonType) > 0) break;
        std::vector<WagonTemplate> levels;
        for (const Template& prefab : data->Prefabs) {
            if (!prefab) Log::Error("The {} wagon has no template at level {}", EnumName(data->WagonType), levels.size() + 1);
            // A null template still takes its place, so the levels after it keep their numbers;
            // Find turns that entry into null.
            levels.push_back({prefab, data->WagonType, static_cast<int>(levels.size()) + 1});
        }
        _levels.emplace(data->WagonType, std::move(levels));
    }
}

const std::vector<const DataWagon*>& WagonCatalogue::KindsOf(const WagonDatabase* database) {
    static const std::vector<const DataWagon*> none;
    return database ? database->DataWagons : none;
}

void WagonCatalogue::ForEachSaved(GameData& record, const std::function<void(petri::WagonType, int)>& visit) {
    for (std::size_t i = 0; i < record.WagonTypes.size(); ++i) {
        // One push per step is enough because i grows by one: three kinds with one level get a 1
        // at i = 1 and another at i = 2. Levels beyond the last kind are ignored.
        if (record.WagonLevels.size() <= i) record.WagonLevels.push_back(1);
        visit(record.WagonTypes[i], record.WagonLevels[i]);
    }
}

bool WagonCatalogue::HasType(petri::WagonType type) const {
    const auto it = _levels.find(type);
    return it != _levels.end() && !it->second.empty();
}

int WagonCatalogue::GetMaxLevel(petri::WagonType type) const {
    const auto it = _levels.find(type);
    // The iterator is read only after HasType has ruled out the end of the map.
    return HasType(type) ? static_cast<int>(it->second.size()) : 1;
}

bool WagonCatalogue::IsValid(petri::WagonType type, int level) const {
    return HasType(type) && level >= 1 && level <= GetMaxLevel(type);
}

const WagonTemplate* WagonCatalogue::Find(petri::WagonType type, int level) const {
    if (!IsValid(type, level)) return nullptr;
    // Level 3 reads index 2. The pointer returned refers into the map, so it lasts only as long as
    // this catalogue's contents.
    const WagonTemplate& entry = _levels.at(type)[static_cast<std::size_t>(level - 1)];
    return entry.prefab ? &entry : nullptr;
}

}  // namespace petri
