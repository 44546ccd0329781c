/*
 * Reads the progress limits from the embedded content and compares them with the expected upgrade
 * levels, wagon levels and wave count, so a change to the shipped content that shifts a limit
 * shows up here.
 */
#include "game/level/ProgressLimitsReader.h"

#include <gtest/gtest.h>

#include "game/GameContent.h"

namespace petri {
namespace {

TEST(ProgressLimitsReaderTest, TheShippedContentAllowsItsLocomotivesUpgradesWagonsAndWaves) {
    World world;
    RegisterGameContent();
    const LoadResult loaded = Content::Instance().LoadEmbedded();
    ASSERT_TRUE(loaded.Ok()) << loaded.ToString();
    const ProgressLimits limits = ProgressLimitsReader::Read(Content::Instance());

    using Upgrades = std::map<UpgradeType, int>;
    // Whole maps are compared, so an extra locomotive or upgrade fails just as a missing one or a
    // wrong level does.
    EXPECT_EQ(limits.upgradeLevels, (std::map<LocomotiveType, Upgrades>{
                                        {LocomotiveType::Ram,
                                         {{UpgradeType::Armor, 5}, {UpgradeType::Speed, 2}, {UpgradeType::RamDamage, 4}}},
                                        {LocomotiveType::Flash,
                                         {{UpgradeType::Armor, 4}, {UpgradeType::Speed, 3}, {UpgradeType::Radius, 3}}},
                                        {LocomotiveType::Gatling,
                                         {{UpgradeType::Armor, 7}, {UpgradeType::Speed, 4}, {UpgradeType::AttackSpeed, 6}}},
                                    }));
    // Built from the enum table, so a new wagon type is expected to have three levels without
    // editing this test; None is left out.
    std::map<WagonType, int> everyKindInThreeLevels;
    for (const auto& [type, name] : EnumTable<WagonType>::entries)
        if (type != WagonType::None) everyKindInThreeLevels[type] = 3;
    EXPECT_EQ(limits.wagonLevels, everyKindInThreeLevels);
    EXPECT_EQ(limits.maxWaves, 5);  // the longest shipped level
}

}  // namespace
}  // namespace petri
