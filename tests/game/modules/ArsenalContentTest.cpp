/*
 * Checks the shipped wagon data against a table of expected kinds written here. The fixture
 * registers the content and module kinds, loads the embedded files and provides a world in which
 * templates can be instantiated. One suite runs for each row of the table and looks at templates,
 * icons, damage and unlock entries; the other looks at the catalogue as a whole.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "engine/assets/Content.h"
#include "game/GameContent.h"
#include "game/core/UnlockDatabase.h"
#include "game/core/UnlockableWagons.h"
#include "game/core/WagonDatabase.h"
#include "game/modules/Armor.h"
#include "game/modules/Bomber.h"
#include "game/modules/Booster.h"
#include "game/modules/Freezer.h"
#include "game/modules/Healer.h"
#include "game/modules/Launcher.h"
#include "game/modules/Mace.h"
#include "game/modules/ModuleKinds.h"
#include "game/modules/Pusher.h"
#include "game/modules/Recruiter.h"
#include "game/pickups/MedKit.h"
#include "game/toolkit/pool/PoolableObjectData.h"
#include "game/train/Wagon.h"

namespace petri {
namespace {

struct KindContent {
    WagonType type;
    // Holds the type test for the expected module, so that one test body can serve rows with
    // different module classes.
    std::function<bool(const WagonModule*)> carries;
    bool dealsDamage;
};

template <class M>
bool Is(const WagonModule* module) {
    // Derived classes match too, and a wagon without a module gives false, because casting a null
    // pointer yields null.
    return dynamic_cast<const M*>(module) != nullptr;
}

// Turret and Shotgun share RangedWeapon, so the module check alone cannot tell them apart. The
// length of this table also serves as the expected size of the catalogue.
const KindContent kKinds[] = {
    {WagonType::Turret, Is<RangedWeapon>, true},  {WagonType::Shotgun, Is<RangedWeapon>, true},
    {WagonType::Pusher, Is<Pusher>, true},        {WagonType::Healer, Is<Healer>, false},
    {WagonType::Armor, Is<Armor>, false},         {WagonType::Mace, Is<Mace>, true},
    {WagonType::Freezer, Is<Freezer>, true},      {WagonType::Booster, Is<Booster>, false},
    {WagonType::Bomber, Is<Bomber>, true},        {WagonType::Recruiter, Is<Recruiter>, false},
    {WagonType::Launcher, Is<Launcher>, true},
};

class LoadedContent : public testing::Test {
protected:
    void SetUp() override {
        RegisterGameContent();
        // Both registrations come before the load, since the embedded files refer to kinds by
        // name.
        RegisterModuleKinds();
        const LoadResult result = Content::Instance().LoadEmbedded();
        ASSERT_TRUE(result.Ok()) << result.ToString();
    }
    World world;
};

class ArsenalContentTest : public LoadedContent, public testing::WithParamInterface<KindContent> {};
class ArsenalCatalogueTest : public LoadedContent {};

// Needs the content loaded by the fixture. It returns the first record of the type, or null if
// there is none, which callers have to check.
const DataWagon* RecordOf(WagonType type) {
    const auto* database = Content::Instance().Find<WagonDatabase>("Wagons");
    for (const DataWagon* data : database->DataWagons)
        if (data->WagonType == type) return data;
    return nullptr;
}

TEST_P(ArsenalContentTest, EveryLevelTemplateCarriesTheKindsModule) {
    const DataWagon* data = RecordOf(GetParam().type);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->Prefabs.size(), 3u);
    // The single Prefab has to be the template of the first level.
    EXPECT_EQ(data->Prefab, data->Prefabs.front());
    EXPECT_EQ(data->Icon, EnumName(GetParam().type));
    EXPECT_EQ(data->RewardIcon, EnumName(GetParam().type));
    EXPECT_EQ(WagonDatabase::CanDealDamage(*data), GetParam().dealsDamage);
    // Carried from one level to the next: starting at zero requires the first level to have some
    // health, and each later one must have strictly more.
    float health = 0;
    for (const Template& prefab : data->Prefabs) {
        const std::string& name = prefab.Name();
        GameObject& copy = prefab.Instantiate();
        const Wagon* wagon = copy.GetComponent<Wagon>();
        ASSERT_NE(wagon, nullptr) << name;
        EXPECT_TRUE(GetParam().carries(wagon->Module())) << name;
        // The record and the instantiated module each answer this on their own, so both are
        // compared with the table to keep them in agreement.
        EXPECT_EQ(wagon->Module()->CanDealDamage(), GetParam().dealsDamage) << name;
        EXPECT_GT(wagon->MaxHealth(), health) << name;
        health = wagon->MaxHealth();
    }
}

TEST_P(ArsenalContentTest, EveryKindUnlockedLaterIsPresentedWhenItUnlocks) {
    const DataWagon* data = RecordOf(GetParam().type);
    ASSERT_NE(data, nullptr);
    // Kinds available from the start have no entry to present, and the lookup below would
    // otherwise ask for position -1.
    if (data->UnlocksAfterLevel == 0) GTEST_SKIP() << "available from the start";
    const auto* unlocks = Content::Instance().Find<UnlockDatabase>("Unlocks");
    // The table counts from zero, so a wagon unlocking after level 2 is sought at position 1. The
    // cast gives null when that entry presents something other than wagons.
    const auto* entry = dynamic_cast<const UnlockableWagons*>(unlocks->GetUnlock(data->UnlocksAfterLevel - 1));
    ASSERT_NE(entry, nullptr);
    // Pointers are compared, so the entry must refer to the very record held by the database, not
    // to a similar one.
    EXPECT_NE(std::find(entry->wagons.begin(), entry->wagons.end(), data), entry->wagons.end());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ArsenalContentTest, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<KindContent>& info) {
                             return std::string(EnumName(info.param.type));
                         });

TEST_F(ArsenalCatalogueTest, TheCatalogueHoldsElevenKindsAndTheMedKitIsPooled) {
    const auto* database = Content::Instance().Find<WagonDatabase>("Wagons");
    // A kind added to the content without a row in the table makes this fail, so the parameterized
    // checks cannot silently miss it.
    ASSERT_EQ(database->DataWagons.size(), std::size(kKinds));
    const auto* medkits = Content::Instance().Find<PoolableObjectData>("MedKit");
    ASSERT_NE(medkits, nullptr);
    EXPECT_NE(medkits->Prefab().Root().GetComponent<MedKit>(), nullptr);
}

TEST_F(ArsenalCatalogueTest, NewKindsUnlockOneOrTwoAtATime) {
    const auto* database = Content::Instance().Find<WagonDatabase>("Wagons");
    std::map<int, int> perLevel;
    // A level that is not in the map yet starts at zero, so the increment also creates its entry.
    for (const DataWagon* data : database->DataWagons) ++perLevel[data->UnlocksAfterLevel];
    for (const auto& [level, count] : perLevel)
        if (level > 0) {
            EXPECT_LE(count, 2) << level;
        }
    // The starting set counts as one of these groups if it has any wagons.
    EXPECT_GE(perLevel.size(), 6u);
}

}  // namespace
}  // namespace petri
