/*
 * Checks how WagonManager creates, records, loads, saves and removes wagons, and how WagonCreator
 * lists templates for the same saved data. RecordsRig supplies the catalogue, the saved record and
 * both objects. A valid kind and level leads to an instance, a record and an onWagonCreated event,
 * in the order of the calls; SaveWagons then writes the records out as two parallel lists of kinds
 * and levels. Invalid requests must leave all of this untouched.
 */
#include "game/train/WagonManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/train/Wagon.h"
#include "tests/game/train/RecordsRig.h"

namespace petri {
namespace {

using test::RecordsRig;

// One onWagonCreated event as the listener received it, so tests can check both the order and the
// flag.
struct Created {
    Wagon* wagon;
    bool hasInvoke;
};

// The listener keeps a reference to the vector, so the vector must outlive every call on the
// manager that can create a wagon. Wagons made before this call are not in it.
std::vector<Created>& Watch(WagonManager& manager, std::vector<Created>& created) {
    manager.onWagonCreated.Add([&created](Wagon& wagon, bool hasInvoke) { created.push_back({&wagon, hasInvoke}); });
    return created;
}

TEST(WagonManagerTest, TheCatalogueCountsLevelsAndStopsAtAKindListedTwice) {
    World world;
    RecordsRig rig;
    EXPECT_EQ(rig.manager->GetMaxLevel(WagonType::Turret), 3);
    EXPECT_EQ(rig.manager->GetMaxLevel(WagonType::Shotgun), 1);
    // A maximum of 1 does not prove that the kind can be built: adding a Pusher of level 1 below
    // creates nothing.
    EXPECT_EQ(rig.manager->GetMaxLevel(WagonType::Pusher), 1);  // after the repeated kind
    EXPECT_EQ(rig.manager->GetMaxLevel(WagonType::Mace), 1);
    std::vector<Created> created;
    Watch(*rig.manager, created);
    rig.manager->AddWagon(WagonType::Pusher, 1, true);
    EXPECT_TRUE(created.empty());
    // The catalogue keeps four entries, those read before the repeated kind ended the reading.
    EXPECT_EQ(rig.manager->GetDataWagons().size(), 4u);
}

TEST(WagonManagerTest, InvalidLevelsCreateNothingAndRaiseNothing) {
    World world;
    RecordsRig rig;
    std::vector<Created> created;
    Watch(*rig.manager, created);
    // Turret has levels 1 to 3, so these are just below, just above and negative.
    for (const int level : {0, 4, -1}) rig.manager->AddWagon(WagonType::Turret, level, true);
    // Level 1 is within the maximum reported for Mace, yet there is nothing to build, and the
    // caller gets null.
    EXPECT_EQ(rig.manager->GetWagonWithAdd(WagonType::Mace, 1, true), nullptr);
    EXPECT_TRUE(created.empty());
    EXPECT_TRUE(rig.manager->Records().empty());
}

TEST(WagonManagerTest, ANewWagonIsStampedRecordedAndAnnounced) {
    World world;
    RecordsRig rig;
    std::vector<Created> created;
    Watch(*rig.manager, created);
    Wagon* wagon = rig.manager->GetWagonWithAdd(WagonType::Turret, 2, false);
    ASSERT_NE(wagon, nullptr);
    // Level 2 picks the second template of the kind, so levels count from 1.
    EXPECT_EQ(wagon->gameObject().Name(), "Turret_B");
    EXPECT_EQ(wagon->WagonType(), WagonType::Turret);
    EXPECT_EQ(wagon->WagonLevel(), 2);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].wagon, wagon);
    // The flag given to the call reaches the listeners unchanged; the second wagon is added with
    // true to show both values.
    EXPECT_FALSE(created[0].hasInvoke);
    rig.manager->AddWagon(WagonType::Shotgun, 1, true);
    ASSERT_EQ(created.size(), 2u);
    EXPECT_TRUE(created[1].hasInvoke);
    EXPECT_EQ(rig.manager->GetWagons(), (std::vector<Wagon*>{wagon, created[1].wagon}));
}

TEST(WagonManagerTest, LoadingFillsMissingLevelsWithOne) {
    World world;
    RecordsRig rig;
    rig.record->WagonTypes = {WagonType::Turret, WagonType::Shotgun, WagonType::Turret};
    // One level fewer than kinds: the third wagon, a Turret, has none and must come up as level 1.
    rig.record->WagonLevels = {3, 1};
    std::vector<Created> created;
    Watch(*rig.manager, created);
    rig.manager->LoadWagons();
    ASSERT_EQ(created.size(), 3u);
    EXPECT_EQ(created[0].wagon->WagonLevel(), 3);
    EXPECT_EQ(created[1].wagon->WagonType(), WagonType::Shotgun);
    EXPECT_EQ(created[2].wagon->WagonLevel(), 1);
    EXPECT_TRUE(created[2].hasInvoke);
    // The filled-in level is also written back, so the two lists in the record have equal length
    // after loading.
    EXPECT_EQ(rig.record->WagonLevels, (std::vector<int>{3, 1, 1}));
}

TEST(WagonManagerTest, SavingWritesTheRecordsInOrderOfCreation) {
    World world;
    RecordsRig rig;
    Wagon* first = rig.manager->GetWagonWithAdd(WagonType::Turret, 1, true);
    rig.manager->AddWagon(WagonType::Shotgun, 1, true);
    // Adds only a record, with no instance and so nothing in GetWagons.
    rig.manager->AddWagonData(WagonType::Turret, 3);
    rig.manager->AddWagonData(WagonType::Turret, 9);  // refused
    // Takes out the first record and closes the gap. What remains is Shotgun 1, Turret 3, and then
    // the Turret 2 added next.
    rig.manager->RemoveWagon(*first);
    rig.manager->AddWagon(WagonType::Turret, 2, false);
    rig.manager->SaveWagons();
    EXPECT_EQ(rig.record->WagonTypes, (std::vector<WagonType>{WagonType::Shotgun, WagonType::Turret, WagonType::Turret}));
    EXPECT_EQ(rig.record->WagonLevels, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(rig.manager->GetWagons().size(), 2u);  // the record without an instance has none
}

TEST(WagonManagerTest, RemovingDestroysOnlyRecordedWagons) {
    World world;
    RecordsRig rig;
    Wagon* recorded = rig.manager->GetWagonWithAdd(WagonType::Turret, 1, true);
    // Has the right component but was not added through the manager, so removing it must be
    // ignored.
    Wagon& stranger = GameObject::Create("Stranger").AddComponent<Wagon>();
    // A Ref turns false once its object is destroyed, whereas the raw pointer would dangle and
    // could not be tested.
    const Ref<Wagon> recordedRef(recorded);
    rig.manager->RemoveWagon(stranger);
    rig.manager->RemoveWagon(*recorded);
    world.RunFrames(1);
    EXPECT_FALSE(recordedRef);
    EXPECT_TRUE(stranger.gameObject().ActiveSelf());
    EXPECT_TRUE(rig.manager->Records().empty());
}

TEST(WagonManagerTest, AnExistingWagonOfAWrongKindOrLevelIsRecordedWithASubstitute) {
    World world;
    RecordsRig rig;
    Wagon& pusher = GameObject::Create("Pusher").AddComponent<Wagon>();
    // Pusher is a kind the catalogue cannot build, so its record falls back to None.
    pusher.SetupData(WagonType::Pusher, 1);
    Wagon& turret = GameObject::Create("Turret").AddComponent<Wagon>();
    // The kind is valid but 7 is above the maximum of 3, so only the level is replaced, by 1.
    turret.SetupData(WagonType::Turret, 7);
    // Must exist before the calls below, since it is their messages that are checked.
    LogCapture log;
    rig.manager->AddExistingWagon(pusher);
    rig.manager->AddExistingWagon(turret);
    EXPECT_TRUE(log.Contains("Wrong type Pusher"));
    EXPECT_TRUE(log.Contains("Wrong level 7"));
    const auto& records = rig.manager->Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].type, WagonType::None);
    EXPECT_EQ(records[0].level, 1);
    EXPECT_EQ(records[1].type, WagonType::Turret);
    EXPECT_EQ(records[1].level, 1);
    // The record points at the wagon that was passed in; the substitute values do not lead to a
    // new instance.
    EXPECT_EQ(records[1].wagon, &turret);
}

TEST(WagonCreatorTest, ListsTheSavedWagonsTemplatesAndTheShopsAdditions) {
    World world;
    RecordsRig rig;
    rig.record->WagonTypes = {WagonType::Shotgun, WagonType::Turret};
    // With no levels at all, both wagons count as level 1, and the record is filled up to match.
    rig.record->WagonLevels = {};
    // The creator reads the record during its first frame, so the record has to be set before
    // this.
    world.RunFrames(1);
    ASSERT_EQ(rig.creator->GetWagons().size(), 2u);
    EXPECT_EQ(rig.creator->GetWagons()[0].prefab.Name(), "Shotgun_A");
    EXPECT_EQ(rig.record->WagonLevels, (std::vector<int>{1, 1}));
    rig.creator->AddWagon(WagonType::Turret, 3);
    // Level 4 does not exist and is ignored, so the newest entry stays the Turret of level 3.
    rig.creator->AddWagon(WagonType::Turret, 4);
    EXPECT_EQ(rig.creator->GetNewWagon()->prefab.Name(), "Turret_C");
    EXPECT_EQ(rig.creator->GetNewWagon()->level, 3);
    // The list is now Shotgun_A, Turret_A, Turret_C, Shotgun_A. Removal takes the first match,
    // which leaves three entries with the added Shotgun still last.
    rig.creator->AddWagon(WagonType::Shotgun, 1);
    rig.creator->RemoveWagon(WagonType::Shotgun, 1);
    ASSERT_EQ(rig.creator->GetWagons().size(), 3u);
    EXPECT_EQ(rig.creator->GetWagons()[0].prefab.Name(), "Turret_A");  // the first occurrence went
    EXPECT_EQ(rig.creator->GetNewWagon()->prefab.Name(), "Shotgun_A");
    EXPECT_EQ(rig.creator->DataWagons().size(), 4u);
    EXPECT_TRUE(rig.creator->GetDataWagons().empty());
}

}  // namespace
}  // namespace petri
