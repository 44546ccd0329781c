/*
 * Pins the numeric values and names of the game's enumerations. TableOf turns an enumeration's
 * name table into plain pairs and, on the way, looks each name up again to see that it leads back
 * to its value. The tests then compare the result with a written-out list, so an accidental
 * renumbering or renaming is caught here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/DifficultyLevelType.h"
#include "game/core/EnemyType.h"
#include "game/core/GameState.h"
#include "game/core/ItemType.h"
#include "game/core/LocomotiveType.h"
#include "game/core/MetaGameState.h"
#include "game/core/ReviveType.h"
#include "game/core/SpawnPositionType.h"
#include "game/core/TapSide.h"
#include "game/core/TrainControls.h"
#include "game/core/UpgradeType.h"
#include "game/core/WagonType.h"
#include "game/data/SaveFormat.h"

namespace petri {
namespace {

using Table = std::vector<std::pair<int, std::string>>;

// The name table of an enumeration as (value, name) pairs, in order.
template <NamedEnum E>
Table TableOf() {
    Table table;
    // Entries are taken in table order, and the vectors are later compared element by element, so
    // the order of the table matters as well as its content.
    for (const auto& [value, name] : EnumTable<E>::entries) {
        table.emplace_back(static_cast<int>(value), std::string(name));
        // The way back from name to value is checked too. If two values shared a name, the lookup
        // could return only one of them and the other would fail here. A failure does not stop the
        // loop, so the whole table is still compared.
        EXPECT_EQ(EnumFromName<E>(name), value) << name;
    }
    return table;
}

// The lists are complete: a missing, additional, moved or renumbered value fails the comparison. A
// new enumeration value therefore needs its pair added here.
TEST(EnumerationsTest, EveryEnumerationHasExactlyItsValuesAndNames) {
    EXPECT_EQ(TableOf<WagonType>(), (Table{{0, "None"}, {1, "Turret"}, {2, "Shotgun"}, {3, "Pusher"}, {4, "Healer"},
                                           {5, "Armor"}, {6, "Mace"}, {7, "Freezer"}, {8, "Booster"}, {9, "Bomber"},
                                           {10, "Recruiter"}, {11, "Launcher"}}));
    EXPECT_EQ(TableOf<EnemyType>(),
              (Table{{0, "Kokka"}, {1, "Infusoria"}, {2, "Ranger"}, {3, "Infusoria_Giant"}, {4, "Kokka_Big"},
                     {5, "Infusoria_Big"}, {6, "Worm"}, {7, "Worm_Big"}, {8, "Kokka_Mother"}, {9, "Worm_Giant"},
                     {10, "Kokka_Mother_M"}, {11, "Worm_Giant_M"}, {12, "Infusoria_Giant_M"}}));
    // None is -1 here and not 0 as in WagonType, so a zero means Ram and cannot stand for an
    // absent locomotive.
    EXPECT_EQ(TableOf<LocomotiveType>(), (Table{{-1, "None"}, {0, "Ram"}, {1, "Flash"}, {2, "Gatling"}}));
    EXPECT_EQ(TableOf<UpgradeType>(),
              (Table{{0, "Armor"}, {1, "Speed"}, {2, "RamDamage"}, {3, "Radius"}, {4, "AttackSpeed"}}));
    EXPECT_EQ(TableOf<ReviveType>(),
              (Table{{0, "Locomotive_Only"}, {1, "Locomotive_Heal_Current_Wagons"}, {2, "All_Wagons"}}));
    // Numbering starts at 1, which leaves 0 without a name; the last test makes use of that.
    EXPECT_EQ(TableOf<DifficultyLevelType>(), (Table{{1, "Easy"}, {2, "Medium"}, {3, "Hard"}}));
    EXPECT_EQ(TableOf<SpawnPositionType>(), (Table{{0, "Locomotive"}, {1, "Absolute"}}));
    // The values work as a direction: left is negative, right is positive and no tap is zero.
    EXPECT_EQ(TableOf<TapSide>(), (Table{{-1, "Left"}, {0, "None"}, {1, "Right"}}));
    // As with the difficulty, the first item is 1, so a zero value matches no item.
    EXPECT_EQ(TableOf<ItemType>(), (Table{{1, "Coin"}, {2, "MedKit"}}));
    EXPECT_EQ(TableOf<MetaGameState>(), (Table{{0, "Upgrade"}, {1, "Unlock"}}));
    EXPECT_EQ(TableOf<TrainControls>(), (Table{{0, "Joystick"}, {1, "Tap"}}));
    EXPECT_EQ(TableOf<SaveFormat>(), (Table{{0, "JSON"}, {1, "Binary"}}));
    EXPECT_EQ(TableOf<GameState>(),
              (Table{{0, "None"}, {1, "LevelUpScreen"}, {2, "StartScreen"}, {3, "StartWave"}, {4, "Game"}, {5, "Win"},
                     {6, "Revive"}, {7, "Lose"}, {8, "WaveChange"}, {9, "WaveCompleted"}, {10, "LevelEnd"},
                     {11, "Unlock"}}));
}

TEST(EnumerationsTest, AValueOutsideItsTableHasNoName) {
    // The number 0 lies below Easy, which is 1. Asking for its name gives an empty text and not an
    // error, so a caller has to check for that.
    EXPECT_EQ(EnumName(static_cast<DifficultyLevelType>(0)), "");
    // Names are matched with their exact case: "Turret" exists but "turret" does not, and the
    // result is then empty and not a default value.
    EXPECT_FALSE(EnumFromName<WagonType>("turret").has_value());
}

}  // namespace
}  // namespace petri
