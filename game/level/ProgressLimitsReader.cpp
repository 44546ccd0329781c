/*
 * Scans the loaded content and collects the upper bounds for stored progress. Where a locomotive
 * type, card type or wagon type turns up twice, the first one found sets the limit.
 */
#include "game/level/ProgressLimitsReader.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/core/DataLocomotive.h"
#include "game/core/LevelDatabase.h"
#include "game/core/WagonDatabase.h"
#include "game/enemies/LevelManager.h"

namespace petri {
namespace {

// The level the player may reach is a level step the card can show and the locomotive can apply.
int HighestUpgradeLevel(const DataCardUpgrade& card) {
    // Five prices with four values give 4, as the fifth step would have no value to apply.
    return static_cast<int>(std::min(card.Prices.size(), card.Values.size()));
}

}  // namespace

ProgressLimits ProgressLimitsReader::Read(const Content& content) {
    ProgressLimits limits;
    for (const DataLocomotive* locomotive : content.FindAll<DataLocomotive>()) {
        if (locomotive->Type == LocomotiveType::None || limits.upgradeLevels.contains(locomotive->Type)) continue;
        // Creates the entry even for a locomotive without cards, so its type still counts as
        // known.
        auto& upgrades = limits.upgradeLevels[locomotive->Type];
        for (const DataCardUpgrade& card : locomotive->DataCardUpgrades)
            upgrades.try_emplace(card.Type, HighestUpgradeLevel(card));
    }
    for (const WagonDatabase* database : content.FindAll<WagonDatabase>())
        for (const DataWagon* wagon : database->DataWagons)
            if (wagon && wagon->WagonType != WagonType::None && !wagon->Prefabs.empty())
                limits.wagonLevels.try_emplace(wagon->WagonType, static_cast<int>(wagon->Prefabs.size()));
    for (const LevelDatabase* database : content.FindAll<LevelDatabase>()) {
        for (const Template& level : database->levels) {
            const LevelManager* waves = level ? level.Root().GetComponent<LevelManager>() : nullptr;
            // Levels without a wave runner on their root are passed over; waves of 10, 25 and 15
            // give 25, and no levels leave the default.
            if (waves) limits.maxWaves = std::max(limits.maxWaves, static_cast<int>(waves->DataWaves().size()));
        }
    }
    return limits;
}

}  // namespace petri
