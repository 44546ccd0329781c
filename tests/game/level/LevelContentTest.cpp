/*
 * Loads small hand-written records and templates through Content and checks that the typed objects
 * come out with their values converted and their references linked. The kinds are registered
 * first, then all files go into a single LoadFiles call, and afterwards records are looked up by
 * type and name. One test follows references between records down to pointer identity; the other
 * shows that a duplicate pool entry is reported against its file and keeps the content from
 * counting as loaded.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/scene/World.h"
#include "game/core/CoreKinds.h"
#include "game/core/DataLocomotive.h"
#include "game/core/PoolDatabase.h"
#include "game/core/UnlockDatabase.h"
#include "game/core/UnlockableLocomotive.h"
#include "game/core/UnlockableWagons.h"
#include "game/core/WagonDatabase.h"
#include "game/core/WagonShopData.h"
#include "game/enemies/EnemiesKinds.h"
#include "game/level/LevelKinds.h"
#include "game/modules/ModuleKinds.h"
#include "game/train/TrainKinds.h"

namespace petri {
namespace {

// The two wagons differ on purpose: Turret gives its type by name and a colour, while Bomber gives
// its type as a number and leaves the colour out. References are written as names, and the null in
// the unlock list holds the place of index 0.
const char* kRecords = R"([
  {"kind": "DataWagon", "name": "Turret", "fields": {
    "WagonType": "Turret", "Prefab": "Turret_1", "Prefabs": ["Turret_1", "Turret_2", "Turret_3"],
    "Icon": "Turret", "RewardIcon": "Turret", "Color": "#FF8000", "UnlocksAfterLevel": 0}},
  {"kind": "DataWagon", "name": "Bomber", "fields": {"WagonType": 9, "Prefabs": ["Bomber_1"], "UnlocksAfterLevel": 2}},
  {"kind": "WagonDatabase", "name": "Wagons", "fields": {"DataWagons": ["Turret", "Bomber"]}},
  {"kind": "DataLocomotive", "name": "Flash", "fields": {"Type": "Flash", "Prefab": "Locomotive_Flash",
    "DataCardUpgrades": [{"Type": "Speed", "Prices": [100, 200], "Values": [6.5, 7]}], "UnlocksAfterLevel": 3}},
  {"kind": "LevelDatabase", "name": "Levels", "fields": {"levels": ["Level_01", "Level_02"]}},
  {"kind": "PoolDatabase", "name": "Pool", "fields": {"poolData": [{"Type": "Worm_Big", "Prefab": "Worm_Big", "Count": 6}]}},
  {"kind": "WagonShopData", "name": "Shop", "fields": {"WagonCostsOnStage": [10, 20, 30]}},
  {"kind": "UnlockableLocomotive", "name": "Unlock Flash", "fields": {"locomotive": "Flash"}},
  {"kind": "UnlockableWagons", "name": "Unlock Bomber", "fields": {"wagons": ["Bomber"]}},
  {"kind": "UnlockDatabase", "name": "Unlocks", "fields": {"unlockables": [null, "Unlock Bomber", "Unlock Flash"]}}
])";

// The templates the records name, each carrying what its record requires.
std::vector<ContentFile> NamedTemplates() {
    std::vector<ContentFile> files;
    const auto add = [&](const std::string& name, const std::string& components) {
        files.push_back({"templates/" + name + ".json", R"({"name": ")" + name + R"(", "components": [)" + components + "]}"});
    };
    // The wagon's module field refers to the RangedWeapon component beside it, so both components
    // have to stay in the same template.
    for (const char* wagon : {"Turret_1", "Turret_2", "Turret_3", "Bomber_1"})
        add(wagon, R"({"kind": "Wagon", "fields": {"_wagonModule": ":RangedWeapon"}},
                      {"kind": "RangedWeapon", "fields": {"_canDealDamage": true}})");
    add("Locomotive_Flash", R"({"kind": "Locomotive"})");
    // Both levels refer to the record "Wave", which is defined in the data file added last.
    // Removing that file would leave the references without a target.
    for (const char* level : {"Level_01", "Level_02"}) add(level, R"({"kind": "LevelManager", "fields": {"_dataWaves": ["Wave"]}})");
    // Worm_Big is named by the pool in kRecords, Kokka by the wave below, and the duplicate test
    // needs Kokka, Ranger and Worm_Big.
    for (const char* enemy : {"Worm_Big", "Kokka", "Ranger"}) add(enemy, R"({"kind": "MainEnemy"})");
    files.push_back({"data/wave.json", R"([{"kind": "DataWave", "name": "Wave", "fields": {"DataSpawns": [
        {"DataEnemies": [{"Type": "Kokka", "Count": 1}]}]}}])"});
    return files;
}

// Has to run before LoadFiles, because the "kind" strings in the files are resolved through these
// registrations.
void RegisterRecordKinds() {
    RegisterCoreKinds();
    RegisterLevelKinds();
    RegisterTrainKinds();
    RegisterEnemiesKinds();
    RegisterModuleKinds();
}

TEST(LevelContentTest, TheLevelRecordsLoadFromContentWithTheirReferences) {
    World world;
    RegisterRecordKinds();
    auto& content = Content::Instance();
    std::vector<ContentFile> files = NamedTemplates();
    files.push_back({"data/level.json", kRecords});
    const LoadResult result = content.LoadFiles(std::move(files));
    ASSERT_TRUE(result.Ok()) << result.ToString();

    const auto* wagons = content.Find<WagonDatabase>("Wagons");
    ASSERT_NE(wagons, nullptr);
    ASSERT_EQ(wagons->DataWagons.size(), 2u);
    EXPECT_EQ(wagons->DataWagons[0]->Prefabs.size(), 3u);
    // #FF8000 splits into FF = 255, 80 = 128 and 00 = 0, each divided by 255. The text has no
    // alpha part, so alpha is 1.
    EXPECT_EQ(wagons->DataWagons[0]->Color, (Color{1, 128.0f / 255.0f, 0, 1}));
    EXPECT_EQ(wagons->DataWagons[1]->WagonType, WagonType::Bomber);
    // Bomber has no colour in its record and keeps the default.
    EXPECT_EQ(wagons->DataWagons[1]->Color, Color::White());

    const auto* flash = content.Find<DataLocomotive>("Flash");
    ASSERT_NE(flash, nullptr);
    ASSERT_EQ(flash->DataCardUpgrades.size(), 1u);
    EXPECT_EQ(flash->DataCardUpgrades[0].Type, UpgradeType::Speed);
    EXPECT_EQ(flash->DataCardUpgrades[0].Values, (std::vector<float>{6.5f, 7.0f}));

    EXPECT_EQ(content.Find<PoolDatabase>("Pool")->FindPoolOfType(EnemyType::Worm_Big)->Count, 6);
    // The list has three prices, for stages 0 to 2. A stage past its end gets the last price, so
    // stage 9 costs 30.
    EXPECT_EQ(content.Find<WagonShopData>("Shop")->GetCostByStage(9), 30);

    const auto* unlocks = content.Find<UnlockDatabase>("Unlocks");
    ASSERT_NE(unlocks, nullptr);
    // The null entry is kept as a null pointer. If it were dropped, the unlocks behind it would
    // move up by one index.
    EXPECT_EQ(unlocks->GetUnlock(0), nullptr);
    // The database hands out unlocks through a common base type, so the cast also proves that the
    // right kind was created.
    const auto* bomber = dynamic_cast<const UnlockableWagons*>(unlocks->GetUnlock(1));
    ASSERT_NE(bomber, nullptr);
    // Compares addresses: the unlock has to point at the same record the wagon database lists, not
    // at an equal copy.
    EXPECT_EQ(bomber->wagons.front(), wagons->DataWagons[1]);
    const auto* locomotive = dynamic_cast<const UnlockableLocomotive*>(unlocks->GetUnlock(2));
    ASSERT_NE(locomotive, nullptr);
    EXPECT_EQ(locomotive->locomotive, flash);
}

// The first and third entries share the type Kokka although their prefabs and counts differ, so
// the type alone decides what counts as a duplicate.
TEST(LevelContentTest, TwoPoolEntriesOfOneEnemyTypeStopTheLoad) {
    World world;
    RegisterRecordKinds();
    std::vector<ContentFile> files = NamedTemplates();
    files.push_back({"data/pool.json", R"([
      {"kind": "PoolDatabase", "name": "Pool", "fields": {"poolData": [
        {"Type": "Kokka", "Prefab": "Kokka", "Count": 6}, {"Type": "Ranger", "Prefab": "Ranger", "Count": 2},
        {"Type": "Kokka", "Prefab": "Worm_Big", "Count": 3}]}}])"});
    const LoadResult result = Content::Instance().LoadFiles(std::move(files));
    // Exactly one error also shows that the templates and the other pool entries raised none of
    // their own.
    ASSERT_EQ(result.errors.size(), 1u) << result.ToString();
    EXPECT_EQ(result.errors[0].file, "data/pool.json");
    EXPECT_NE(result.errors[0].reason.find("Kokka is already listed"), std::string::npos) << result.ToString();
    // A single bad record is enough to leave the whole content unloaded.
    EXPECT_FALSE(Content::Instance().IsLoaded());
}

}  // namespace
}  // namespace petri
