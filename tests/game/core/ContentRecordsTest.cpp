/*
 * Checks the records that hold game content: the names and order of their fields, their default
 * values and the lookups they offer. Field names are gathered by passing a small visitor to each
 * record's Fields method. The lookup tests concentrate on the edges, such as empty lists, indexes
 * outside the list, empty entries and absent types. PoolDatabase gets the most attention, since it
 * answers from a lookup built on first use and not from its public list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/DataLocomotive.h"
#include "game/core/DataUpgrade.h"
#include "game/core/DataWagon.h"
#include "game/core/LevelDatabase.h"
#include "game/core/PoolDatabase.h"
#include "game/core/UnlockDatabase.h"
#include "game/core/UnlockableLocomotive.h"
#include "game/core/UnlockableWagons.h"
#include "game/core/WagonDatabase.h"
#include "game/core/WagonShopData.h"
#include "game/level/TrainOverrider.h"
#include "game/menu/CameraUnlockPoint.h"

namespace petri {
namespace {

// Collects the names a record lists, in order.
struct FieldNames {
    // Owned strings are stored, since the visitor is handed only a view of each name.
    std::vector<std::string> names;
    // A template accepts a field of any type; the field itself is left unnamed because only its
    // name is collected.
    template <class F>
    void operator()(std::string_view name, F&) {
        names.emplace_back(name);
    }
};

template <class T>
std::vector<std::string> NamesOf() {
    // The record is created with its defaults and needs no content, so every type listed below
    // must be default constructible.
    T record;
    FieldNames visitor;
    record.Fields(visitor);
    return visitor.names;
}

using Names = std::vector<std::string>;

TEST(ContentRecordsTest, RecordsListTheirFieldsUnderTheirContentNames) {
    // The comparison is exact, so a field that is renamed, added, removed or moved makes this test
    // fail. Content is stored under these names, so changing one means changing the content too.
    EXPECT_EQ(NamesOf<DataWagon>(),
              (Names{"WagonType", "Prefab", "Prefabs", "Icon", "RewardIcon", "Color", "UnlocksAfterLevel"}));
    EXPECT_EQ(NamesOf<DataLocomotive>(), (Names{"Type", "Prefab", "DataCardUpgrades", "UnlocksAfterLevel"}));
    EXPECT_EQ(NamesOf<DataCardUpgrade>(), (Names{"Type", "Prices", "Values"}));
    EXPECT_EQ(NamesOf<DataUpgrade>(), (Names{"Type", "Level"}));
    EXPECT_EQ(NamesOf<WagonDatabase>(), (Names{"DataWagons"}));
    EXPECT_EQ(NamesOf<LevelDatabase>(), (Names{"levels"}));
    EXPECT_EQ(NamesOf<PoolDatabase>(), (Names{"poolData"}));
    EXPECT_EQ(NamesOf<PoolData>(), (Names{"Type", "Prefab", "Count"}));
    EXPECT_EQ(NamesOf<WagonShopData>(), (Names{"WagonCostsOnStage"}));
    EXPECT_EQ(NamesOf<UnlockDatabase>(), (Names{"unlockables"}));
    EXPECT_EQ(NamesOf<UnlockableLocomotive>(), (Names{"locomotive"}));
    EXPECT_EQ(NamesOf<UnlockableWagons>(), (Names{"wagons"}));
    // TrainOverrider is visited here without a game object, although a later test adds it to one
    // as a component.
    EXPECT_EQ(NamesOf<TrainOverrider>(), (Names{"HideLevelUpWindow", "LocomotiveOverride", "WagonsOverride"}));
    EXPECT_EQ(NamesOf<CameraUnlockPoint>(), (Names{"type"}));
}

TEST(ContentRecordsTest, AWagonKindDefaultsToAWhiteLabelAndNoUnlockLevel) {
    const DataWagon wagon;
    EXPECT_EQ(wagon.WagonType, WagonType::None);
    EXPECT_EQ(wagon.Color, Color::White());
    EXPECT_EQ(wagon.UnlocksAfterLevel, 0);
}

TEST(ContentRecordsTest, TheStagePriceHoldsItsLastValueAfterTheList) {
    WagonShopData shop;
    // An empty list has no last value to hold, so the price is 0 at any stage.
    for (int stage : {0, 1, 5}) EXPECT_EQ(shop.GetCostByStage(stage), 0) << "empty list, stage " << stage;
    shop.WagonCostsOnStage = {10, 20, 30};
    // Stages count from zero: stage 2 reads the third price, and stages 3 and 7, past the end,
    // stay at 30.
    const std::vector<std::pair<int, int>> table = {{0, 10}, {1, 20}, {2, 30}, {3, 30}, {7, 30}};
    for (const auto& [stage, price] : table) EXPECT_EQ(shop.GetCostByStage(stage), price) << "stage " << stage;
}

TEST(ContentRecordsTest, AnUnlockIsFoundOnlyInsideTheListAndWhereAnEntryIsSet) {
    UnlockableWagons wagons;
    UnlockableLocomotive locomotive;
    UnlockDatabase unlocks;
    unlocks.unlockables = {&wagons, nullptr, &locomotive};
    EXPECT_EQ(unlocks.GetUnlock(0), &wagons);
    // An entry left empty gives null just as an index outside the list does, so a caller needs a
    // single check for both.
    EXPECT_EQ(unlocks.GetUnlock(1), nullptr);
    EXPECT_EQ(unlocks.GetUnlock(2), &locomotive);
    // A negative index has to be caught as well as the one just past the end, which is 3 for this
    // list of three.
    EXPECT_EQ(unlocks.GetUnlock(-1), nullptr);
    EXPECT_EQ(unlocks.GetUnlock(3), nullptr);
}

TEST(ContentRecordsTest, APoolEntryIsFoundByTypeAndAnAbsentTypeIsLoggedByName) {
    PoolDatabase pool;
    pool.poolData = {{EnemyType::Kokka, Template(), 10}, {EnemyType::Worm, Template(), 4}};
    const PoolData* worm = pool.FindPoolOfType(EnemyType::Worm);
    ASSERT_NE(worm, nullptr);
    EXPECT_EQ(worm->Type, EnemyType::Worm);
    EXPECT_EQ(worm->Count, 4);
    LogCapture log;
    // An absent type gives null and also a log line. The line carries the name of the type and not
    // its number, so the gap in the content can be found.
    EXPECT_EQ(pool.FindPoolOfType(EnemyType::Worm_Big), nullptr);
    EXPECT_TRUE(log.Contains("Can't find enemy of type Worm_Big in Pool Database"));
}

TEST(ContentRecordsTest, ThePoolLookupIsBuiltOnceAndNeverSeesLaterEntries) {
    PoolDatabase pool;
    pool.poolData = {{EnemyType::Kokka, Template(), 10}};
    // This first search builds the lookup. Whatever is changed in the list afterwards must not
    // show in later searches.
    const PoolData* first = pool.FindPoolOfType(EnemyType::Kokka);
    pool.poolData.push_back({EnemyType::Ranger, Template(), 2});
    // The list now says 99, but the record found earlier keeps its 10, so the lookup holds copies.
    // That also keeps the pointer valid when adding an entry makes the list move its storage.
    pool.poolData.front().Count = 99;
    LogCapture log;
    EXPECT_EQ(pool.FindPoolOfType(EnemyType::Ranger), nullptr);
    EXPECT_EQ(pool.FindPoolOfType(EnemyType::Kokka), first);
    EXPECT_EQ(first->Count, 10);
}

TEST(ContentRecordsTest, APoolListingATypeTwiceIsInvalidContent) {
    PoolDatabase pool;
    pool.poolData = {{EnemyType::Kokka, Template(), 1}, {EnemyType::Worm, Template(), 1}};
    EXPECT_TRUE(pool.Validate().empty());
    pool.poolData.push_back({EnemyType::Kokka, Template(), 1});
    // Validation reads the list as it stands, unlike the search: it passed with two entries and
    // now reports the third.
    const auto errors = pool.Validate();
    ASSERT_EQ(errors.size(), 1u);
    // The path names the repeated entry and not the first one. Indexes count from zero, so the
    // third entry is 2.
    EXPECT_EQ(errors.front().field, "poolData/2/Type");
    EXPECT_EQ(errors.front().reason, "the enemy type Kokka is already listed");
}

TEST(ContentRecordsTest, TheTrainOverriderForcesNothingByDefault) {
    World world;
    auto& go = GameObject::Create("overrider");
    const auto& plain = go.AddComponent<TrainOverrider>();
    // Hiding the level-up window is the one setting that is on by default; the locomotive and the
    // wagons are left as they are.
    EXPECT_TRUE(plain.HideLevelUpWindow());
    EXPECT_EQ(plain.LocomotiveOverride(), nullptr);
    EXPECT_TRUE(plain.WagonsOverride().empty());

    DataLocomotive flash;
    flash.Type = LocomotiveType::Flash;
    DataWagon turret;
    // The same wagon is listed twice on purpose: the list keeps repeats, as the count of two below
    // shows. The overrider stores pointers, so the records must outlive their use.
    const auto& forced = go.AddComponent<TrainOverrider>(&flash, std::vector<const DataWagon*>{&turret, &turret});
    EXPECT_EQ(forced.LocomotiveOverride()->Type, LocomotiveType::Flash);
    EXPECT_EQ(forced.WagonsOverride().size(), 2u);
}

}  // namespace
}  // namespace petri
