/*
 * Repairs a progress record in place so that each value it checks fits the loaded content. Apply
 * handles the plain counters first, then the chosen locomotive, then hands the record to
 * ApplyTrain and ApplyUpgrades. Numbers go through Hold, which clamps and reports; entries that no
 * clamp can mend, such as a wagon of an unknown kind, are removed or replaced and reported
 * directly. A record already in range passes through without a log line.
 */
#include "game/data/ProgressSanitizer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/data/Counter.h"

namespace petri {
namespace {

void Report(std::string_view member, const std::string& was, const std::string& now) {
    Log::Warning("The progress record's {} {} is out of range; using {}.", member, was, now);
}

// Holds value within low..high, reporting a change.
void Hold(std::string_view member, int& value, int low, int high) {
    // std::clamp is undefined when low exceeds high, so callers must pass an ordered range.
    const int held = std::clamp(value, low, high);
    if (held == value) return;
    Report(member, std::to_string(value), std::to_string(held));
    value = held;
}

// A negative maxWaves counts as 0, which keeps the ranges built from it ordered.
int HighestWave(const ProgressLimits& limits) { return std::max(limits.maxWaves, 0); }

}  // namespace

void ProgressSanitizer::Apply(GameData& record, const ProgressLimits& limits) {
    Hold("LevelNum", record.LevelNum, 0, Counter::kMax);
    Hold("LevelCount", record.LevelCount, 0, Counter::kMax);
    // -1 is what the first menu start sets; see MetaManager.
    Hold("MainMenuReturns", record.MainMenuReturns, -1, Counter::kMax);
    // Money is reached only through its accessors, so a copy is held and written back if it
    // changed.
    int money = record.Money();
    Hold("_money", money, 0, Counter::kMax);
    if (money != record.Money()) record.SetMoney(money);

    Hold("CurrentWave", record.CurrentWave, 0, HighestWave(limits));
    // This stops one short of CurrentWave's bound: with maxWaves 10 it may reach 9, while
    // CurrentWave may reach 10. The outer max keeps the bound at 0 when there are no waves.
    Hold("WavesCount", record.WavesCount, 0, std::max(HighestWave(limits) - 1, 0));

    const auto chosen = static_cast<LocomotiveType>(record.CurrentLocomotive);
    // The map is ordered by key, so begin() is the offered locomotive with the lowest enum value.
    const int first = limits.upgradeLevels.empty() ? 0 : static_cast<int>(limits.upgradeLevels.begin()->first);
    // Comparing with first lets a stored 0 pass without a report when the limits are empty and
    // contains() would fail.
    if (record.CurrentLocomotive != first && (record.CurrentLocomotive < 0 || !limits.upgradeLevels.contains(chosen))) {
        Report("CurrentLocomotive", std::to_string(record.CurrentLocomotive), std::to_string(first));
        record.CurrentLocomotive = first;
    }
    ApplyTrain(record, limits);
    ApplyUpgrades(record, limits);
}

void ProgressSanitizer::ApplyTrain(GameData& record, const ProgressLimits& limits) {
    auto& types = record.WagonTypes;
    auto& levels = record.WagonLevels;
    if (types.size() > ProgressLimits::kMaxTrainLength) {
        Report("WagonTypes", std::to_string(types.size()) + " wagons",
               "the first " + std::to_string(ProgressLimits::kMaxTrainLength));
        types.resize(ProgressLimits::kMaxTrainLength);
        // Levels belong to wagons by index, so both lists are cut at the same place. With 40 types
        // and 35 levels both end at 32, and the mismatch check below stays quiet.
        if (levels.size() > types.size()) levels.resize(types.size());
    }
    // A wagon without its level is a level-1 wagon, as the train builder reads it.
    if (levels.size() != types.size()) {
        Report("WagonLevels", std::to_string(levels.size()) + " levels",
               std::to_string(types.size()) + ", one per wagon");
        // Five types with three levels gain two 1s; surplus levels are cut off. From here on,
        // index i is valid in both lists.
        levels.resize(types.size(), 1);
    }
    for (std::size_t i = 0; i < types.size();) {
        // Built in steps: GCC 12 misreads a literal joined to a temporary (-Wrestrict) in optimised builds.
        std::string at = "[";
        at += std::to_string(i);
        at += "]";
        const auto kind = limits.wagonLevels.find(types[i]);
        if (kind == limits.wagonLevels.end()) {
            Report("WagonTypes" + at, std::to_string(static_cast<int>(types[i])), "no wagon");
            // Erasing moves the next wagon into slot i, so i must not advance. Logged indices
            // refer to the list as it is at that moment: unknown wagons stored at 0 and 1 are both
            // reported as [0].
            types.erase(types.begin() + static_cast<std::ptrdiff_t>(i));
            levels.erase(levels.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The max keeps the range ordered if the content gives a kind a highest level below 1.
        Hold("WagonLevels" + at, levels[i], 1, std::max(kind->second, 1));
        ++i;
    }
}

// Only the slots a lookup finds are ever read: the first holding each locomotive, and in its map
// the first holding each upgrade it offers.
void ProgressSanitizer::ApplyUpgrades(GameData& record, const ProgressLimits& limits) {
    if (!record.UpgradeLevels) return;
    for (const auto& [locomotive, upgrades] : limits.upgradeLevels) {
        const std::shared_ptr<UpgradeLevelMap> levels = record.UpgradeLevels->Get(locomotive);
        if (!levels) continue;
        for (const auto& [upgrade, highest] : upgrades) {
            if (!levels->HasKey(upgrade)) continue;
            int level = levels->Get(upgrade);
            const std::string member = fmt::format("UpgradeLevels[{}][{}]", EnumName(locomotive), EnumName(upgrade));
            Hold(member, level, 0, highest);
            levels->Set(upgrade, level);
        }
    }
}

}  // namespace petri
