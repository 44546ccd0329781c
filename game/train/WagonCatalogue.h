#pragma once
#include <functional>
#include <map>
#include <vector>

#include "engine/assets/Template.h"
#include "game/core/WagonDatabase.h"
#include "game/core/WagonType.h"
#include "game/data/GameData.h"

namespace petri {

// One level of one wagon kind: its template, with the kind and level it stands for.
struct WagonTemplate {
    Template prefab;
    petri::WagonType type = petri::WagonType::None;
    int level = 0;

    bool operator==(const WagonTemplate&) const = default;
};

// The level templates of every wagon kind of a database: level L of a kind is its L-th template. A
// kind listed a second time ends the catalogue there.
class WagonCatalogue {
public:
    WagonCatalogue() = default;
    explicit WagonCatalogue(const WagonDatabase* database);

    // The database's kinds; none without a database.
    static const std::vector<const DataWagon*>& KindsOf(const WagonDatabase* database);
    // Each saved wagon of the record in order; a saved kind without a level gets level 1 in the record.
    static void ForEachSaved(GameData& record, const std::function<void(petri::WagonType, int)>& visit);

    // The kind has at least one level template.
    bool HasType(petri::WagonType type) const;
    // The number of level templates; 1 for a kind without any.
    int GetMaxLevel(petri::WagonType type) const;
    bool IsValid(petri::WagonType type, int level) const;
    // Null for an unknown kind or an invalid level.
    const WagonTemplate* Find(petri::WagonType type, int level) const;

private:
    std::map<petri::WagonType, std::vector<WagonTemplate>> _levels;
};

}  // namespace petri
