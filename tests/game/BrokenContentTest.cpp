/*
 * Proves that a single bad value in the shipped content stops the load with a precise message. For
 * each case the embedded files are copied, one JSON value is replaced, and the whole set goes
 * through Content::LoadFiles, which must fail, list the expected line among its errors and leave
 * the content unloaded. Because the real files are the starting point, the cases depend on their
 * present structure: moving an asset within a list or renaming a field means updating the pointers
 * here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/assets/Json.h"
#include "engine/platform/Embedded.h"
#include "game/GameContent.h"

#include "tests/support/CaseName.h"

namespace petri {
namespace {

// The shipped content with one value replaced, and the error line the load must give for it.
struct BrokenCase {
    const char* name;
    const char* file;
    // Numbers in a pointer count from 0, so /0/fields/levels/1 is the second entry of the levels
    // field in the file's first asset.
    const char* pointer;  // JSON pointer of the replaced value inside the file
    // Parsed as JSON, so a string needs its own quotes inside the raw literal: R"("Coin")" is the
    // string "Coin", while null and -1 stand bare.
    const char* value;    // the replacement, as JSON
    // Compared in full, so rewording a message in the loader breaks its case here. The file and
    // path in it repeat the two fields above.
    const char* error;    // "file: JSON path: reason"
};

// Returns the complete set of files and not just the changed one, since templates, data and scenes
// refer to each other by name and would fail for other reasons if their partners were absent.
// Problems with the case itself are reported by EXPECT, because the fatal ASSERT macros cannot be
// used in a function that returns a value.
std::vector<ContentFile> ShippedWithOneChange(const BrokenCase& c) {
    std::vector<ContentFile> files;
    bool changed = false;
    for (const std::string& path : embedded::List("content")) {
        // A copy, because the embedded text stays as it is for the cases that follow.
        std::string text(*embedded::Find("content", path));
        if (path == c.file) {
            Json json = Json::parse(text);
            const Json::json_pointer at(c.pointer);
            // Indexing with a pointer creates what is absent, so without this check a mistyped
            // path would add a new value instead of replacing one, and the case would test
            // something else. A value of null still counts as present.
            EXPECT_TRUE(json.contains(at)) << c.file << " has nothing at " << c.pointer;
            json[at] = Json::parse(c.value);
            // The changed file is written out anew, while the others keep their original text.
            text = json.dump();
            changed = true;
        }
        files.push_back({path, std::move(text)});
    }
    // Catches a wrong file name in a case, which would otherwise load the content unchanged and
    // fail later with a less helpful message.
    EXPECT_TRUE(changed) << "no shipped file " << c.file;
    return files;
}

class BrokenContentTest : public ::testing::TestWithParam<BrokenCase> {};

// Follows the order a real load needs: a world, the registration of the game's content, then the
// files. The expected error may stand among others, as one broken value can upset several checks,
// but it must match to the letter.
TEST_P(BrokenContentTest, TheLoadStopsWithTheFileThePathAndTheReason) {
    World world;
    // Has to come before LoadFiles, as the expected reasons speak of game types such as Enemy,
    // Wagon and LevelManager.
    RegisterGameContent();
    const LoadResult result = Content::Instance().LoadFiles(ShippedWithOneChange(GetParam()));
    // Fatal, since looking for a message makes no sense after a load that succeeded.
    ASSERT_FALSE(result.Ok());
    bool found = false;
    for (const LoadError& error : result.errors) found = found || error.ToString() == GetParam().error;
    // Prints the full list of errors, so a reworded message can be seen next to the expected one.
    EXPECT_TRUE(found) << "expected: " << GetParam().error << "\ngot:\n" << result.ToString();
    // A failed load must not leave the content marked as loaded, even though just one value was
    // wrong.
    EXPECT_FALSE(Content::Instance().IsLoaded());
}

// The cases cover names that lead nowhere, templates without the needed component, empty lists,
// nulls and numbers out of range. The limits differ: counts, prices and waits may be 0, while a
// maximum health must be above 0, so WagonHealthZeroInAnOverride uses 0 and the others use
// negative numbers. Some messages also rest on shipped numbers: UpgradeStepWithoutValue leaves one
// value, and the 5 in its text is the number of steps that upgrade has. WaveWithoutEnemies keeps
// one spawn with an empty enemy list, which separates it from WaveWithoutSpawns.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenContentTest,
    ::testing::Values(
        BrokenCase{"LevelNamesNoTemplate", "data/levels.json", "/0/fields/levels/1", R"("Level_99")",
                   R"(data/levels.json: /0/fields/levels/1: no template named "Level_99")"},
        BrokenCase{"LevelIsNoLevel", "data/levels.json", "/0/fields/levels/1", R"("Coin")",
                   R"(data/levels.json: /0/fields/levels/1: the template "Coin" has no LevelManager on its root)"},
        BrokenCase{"LevelListEmpty", "data/levels.json", "/0/fields/levels", "[]",
                   "data/levels.json: /0/fields/levels: the list is empty; a level scene needs at least one level"},
        BrokenCase{"TutorialLevelNamesNoTemplate", "data/tutorial.json", "/0/fields/levels/0", R"("Tutorial_2")",
                   R"(data/tutorial.json: /0/fields/levels/0: no template named "Tutorial_2")"},
        BrokenCase{"EnemyPrefabNamesNoTemplate", "data/enemies.json", "/0/fields/poolData/0/Prefab", R"("Kokka_2")",
                   R"(data/enemies.json: /0/fields/poolData/0/Prefab: no template named "Kokka_2")"},
        BrokenCase{"EnemyPrefabIsNoEnemy", "data/enemies.json", "/0/fields/poolData/0/Prefab", R"("Portal")",
                   R"(data/enemies.json: /0/fields/poolData/0/Prefab: the template "Portal" has no Enemy on its root)"},
        BrokenCase{"EnemyPoolCountNegative", "data/enemies.json", "/0/fields/poolData/0/Count", "-1",
                   "data/enemies.json: /0/fields/poolData/0/Count: is -1; a pool starts with 0 or more instances"},
        BrokenCase{"WagonLevelNamesNoTemplate", "data/wagons.json", "/0/fields/Prefabs/1", R"("Turret_9")",
                   R"(data/wagons.json: /0/fields/Prefabs/1: no template named "Turret_9")"},
        BrokenCase{"WagonLevelIsNoWagon", "data/wagons.json", "/0/fields/Prefabs/1", R"("Bullet")",
                   R"(data/wagons.json: /0/fields/Prefabs/1: the template "Bullet" has no Wagon on its root)"},
        BrokenCase{"WagonWithoutLevels", "data/wagons.json", "/1/fields/Prefabs", "[]",
                   "data/wagons.json: /1/fields/Prefabs: the list is empty; a wagon kind needs a template for level 1"},
        BrokenCase{"WagonPrefabIsNoWagon", "data/wagons.json", "/0/fields/Prefab", R"("Coin")",
                   R"(data/wagons.json: /0/fields/Prefab: the template "Coin" has no Wagon on its root)"},
        BrokenCase{"WagonIconNamesNoSprite", "data/wagons.json", "/0/fields/Icon", R"("Turet")",
                   R"(data/wagons.json: /0/fields/Icon: no sprite named "Turet")"},
        BrokenCase{"WagonDatabaseNamesNoWagon", "data/wagons.json", "/11/fields/DataWagons/1", R"("Shotgn")",
                   R"(data/wagons.json: /11/fields/DataWagons/1: no data asset named "Shotgn")"},
        BrokenCase{"BulletPoolNamesNoTemplate", "data/wagons.json", "/12/fields/prefab", R"("Bulet")",
                   R"(data/wagons.json: /12/fields/prefab: no template named "Bulet")"},
        BrokenCase{"CoinPoolWithoutTemplate", "data/pickups.json", "/0/fields/prefab", "null",
                   "data/pickups.json: /0/fields/prefab: needs a template to copy"},
        BrokenCase{"CoinPoolCountNegative", "data/pickups.json", "/0/fields/initCount", "-5",
                   "data/pickups.json: /0/fields/initCount: is -5; a pool prepares 0 or more copies"},
        BrokenCase{"LocomotiveNamesNoTemplate", "data/locomotives.json", "/0/fields/Prefab", R"("Locomotive_Rm")",
                   R"(data/locomotives.json: /0/fields/Prefab: no template named "Locomotive_Rm")"},
        BrokenCase{"LocomotiveIsAPlainWagon", "data/locomotives.json", "/0/fields/Prefab", R"("Wagon_Body")",
                   R"(data/locomotives.json: /0/fields/Prefab: the template "Wagon_Body" has no Locomotive on its root)"},
        BrokenCase{"UpgradePriceNegative", "data/locomotives.json", "/0/fields/DataCardUpgrades/0/Prices/1", "-200",
                   "data/locomotives.json: /0/fields/DataCardUpgrades/0/Prices/1: is -200; a price is 0 or more"},
        BrokenCase{"UpgradeStepWithoutValue", "data/locomotives.json", "/0/fields/DataCardUpgrades/0/Values", "[200]",
                   "data/locomotives.json: /0/fields/DataCardUpgrades/0/Values: holds 1 values for 5 purchasable steps; "
                   "every step needs its value"},
        BrokenCase{"ArmorUpgradeHealthNegative", "data/locomotives.json", "/0/fields/DataCardUpgrades/0/Values/0", "-200",
                   "data/locomotives.json: /0/fields/DataCardUpgrades/0/Values/0: is -200; a maximum health is finite and above 0"},
        BrokenCase{"UnlockNamesNoLocomotive", "data/locomotives.json", "/3/fields/locomotive", R"("Locomotive_Flsh")",
                   R"(data/locomotives.json: /3/fields/locomotive: no data asset named "Locomotive_Flsh")"},
        BrokenCase{"ShopPriceNegative", "data/shop.json", "/0/fields/WagonCostsOnStage/2", "-10",
                   "data/shop.json: /0/fields/WagonCostsOnStage/2: is -10; a price is 0 or more"},
        BrokenCase{"LevelWithoutWaves", "templates/levels/Level_01.json", "/components/0/fields/_dataWaves", "[]",
                   "templates/levels/Level_01.json: /components/0/fields/_dataWaves: the list is empty; a level needs at least one wave"},
        BrokenCase{"LevelWaveIsNull", "templates/levels/Level_01.json", "/components/0/fields/_dataWaves/1", "null",
                   "templates/levels/Level_01.json: /components/0/fields/_dataWaves/1: is null; every entry names a wave"},
        BrokenCase{"LevelNamesNoWave", "templates/levels/Level_01.json", "/components/0/fields/_dataWaves/0", R"("Level_01_Wave_9")",
                   R"(templates/levels/Level_01.json: /components/0/fields/_dataWaves/0: no data asset named "Level_01_Wave_9")"},
        BrokenCase{"WaveWithoutSpawns", "data/levels.json", "/1/fields/DataSpawns", "[]",
                   "data/levels.json: /1/fields/DataSpawns: the list is empty; a wave needs at least one spawn"},
        BrokenCase{"WaveWithoutEnemies", "data/levels.json", "/1/fields/DataSpawns", R"([{"Delay": 0, "DataEnemies": []}])",
                   "data/levels.json: /1/fields/DataSpawns: no spawn releases an enemy; the wave could never be completed"},
        BrokenCase{"SpawnCountNegative", "data/levels.json", "/1/fields/DataSpawns/0/DataEnemies/0/Count", "-4",
                   "data/levels.json: /1/fields/DataSpawns/0/DataEnemies/0/Count: is -4; a count is 0 or more"},
        BrokenCase{"SpawnFrequencyNegative", "data/levels.json", "/1/fields/DataSpawns/0/SpawnFrequency", "-0.5",
                   "data/levels.json: /1/fields/DataSpawns/0/SpawnFrequency: is -0.5; a wait in seconds is finite and 0 or more"},
        BrokenCase{"SpawnDelayNegative", "data/levels.json", "/1/fields/DataSpawns/1/Delay", "-5",
                   "data/levels.json: /1/fields/DataSpawns/1/Delay: is -5; a wait in seconds is finite and 0 or more"},
        BrokenCase{"PortalNamesNoTemplate", "data/levels.json", "/1/fields/DataSpawns/0/PortalPrefab", R"("Portl")",
                   R"(data/levels.json: /1/fields/DataSpawns/0/PortalPrefab: no template named "Portl")"},
        BrokenCase{"EnemyHealthNegative", "templates/enemies/Kokka.json", "/components/0/fields/_maxHealth", "-30",
                   "templates/enemies/Kokka.json: /components/0/fields/_maxHealth: is -30; a maximum health is finite and above 0"},
        BrokenCase{"EnemyDeadBodyNamesNoTemplate", "templates/enemies/Kokka.json", "/components/0/fields/_diePrefab",
                   R"("DeadBdy")", R"(templates/enemies/Kokka.json: /components/0/fields/_diePrefab: no template named "DeadBdy")"},
        BrokenCase{"WagonHealthZeroInAnOverride", "templates/wagons/Turret_1.json", "/overrides/0/fields/_maxHealth", "0",
                   "templates/wagons/Turret_1.json: /overrides/0/fields/_maxHealth: is 0; a maximum health is finite and above 0"},
        BrokenCase{"WagonCopiesNoTemplate", "templates/wagons/Turret_1.json", "/template", R"("Wagon_Bdy")",
                   R"(templates/wagons/Turret_1.json: /template: no template named "Wagon_Bdy")"},
        BrokenCase{"SceneNamesNoLevelDatabase", "scenes/level.json", "/objects/17/components/0/fields/_levelDatabase",
                   R"("Levls")", R"(scenes/level.json: /objects/17/components/0/fields/_levelDatabase: no data asset named "Levls")"}),
    test::CaseName());

}  // namespace
}  // namespace petri
