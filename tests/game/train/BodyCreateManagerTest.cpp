/*
 * Checks how cars come into being in a level: from the progress record, from the wagon manager and
 * from the debug paths. RecordsRig supplies the content and the wired components, and each test
 * calls Init on the body creator before asking for cars. New cars are observed through
 * OnBodyCreated, which hands over the car and a position, so the tests read the announced list as
 * well as returned pointers.
 */
#include "game/train/BodyCreateManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/modules/WagonModule.h"
#include "game/toolkit/behaviours/CameraShakeManager.h"
#include "game/train/Locomotive.h"
#include "game/train/Wagon.h"
#include "tests/engine/core/MathAssert.h"
#include "tests/game/train/RecordsRig.h"

namespace petri {
namespace {

using test::Near;
using test::RecordsRig;

// One OnBodyCreated call. The pointer doesn't own the car, so it is good only while the test's
// World lives.
struct Announced {
    Wagon* body;
    int position;
};

// The listener keeps a reference to the vector, which therefore has to stay in scope for as long
// as cars may still be created.
std::vector<Announced>& Watch(BodyCreateManager& body, std::vector<Announced>& announced) {
    body.OnBodyCreated.Add([&announced](Wagon& wagon, int position) { announced.push_back({&wagon, position}); });
    return announced;
}

TEST(BodyCreateManagerTest, TheLocomotiveStartsInPlaceWithItsBoughtUpgrades) {
    World world;
    RecordsRig rig;
    rig.record->CurrentLocomotive = 0;
    LocomotiveUpgradeMap upgrades(LocomotiveType::None, nullptr);
    auto levels = std::make_shared<UpgradeLevelMap>(UpgradeType::Armor, 0);
    levels->Add(UpgradeType::Speed, 2);
    levels->Add(UpgradeType::Armor, 0);
    upgrades.Add(LocomotiveType::Ram, levels);
    rig.record->UpgradeLevels = upgrades;
    std::vector<Announced> announced;
    Watch(*rig.body, announced);
    rig.body->Init(nullptr, *rig.enemies);
    // None leaves the choice to the record: CurrentLocomotive 0 is Ram, the first entry of the
    // rig's locomotive list.
    Locomotive* locomotive = rig.body->CreateLocomotive(LocomotiveType::None);
    ASSERT_NE(locomotive, nullptr);
    EXPECT_TRUE(Near(locomotive->transform().Position(), {0, 0, -5}));
    // Ram's Speed values are 11 and 12, so stored level 2 picks 12 over the template's 10.
    EXPECT_EQ(locomotive->MovementSpeed(), 12.0f);
    EXPECT_EQ(locomotive->MaxHealth(), 200.0f);  // armour level 0 keeps the template's value
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].body, locomotive);
    EXPECT_EQ(announced[0].position, -1);
}

TEST(BodyCreateManagerTest, ALocomotiveWithoutStoredUpgradesKeepsItsTemplate) {
    World world;
    RecordsRig rig;
    rig.body->Init(nullptr, *rig.enemies);
    Locomotive* locomotive = rig.body->CreateLocomotive(LocomotiveType::Flash);
    ASSERT_NE(locomotive, nullptr);
    EXPECT_EQ(locomotive->MovementSpeed(), 10.0f);
    LogCapture log;
    // The rig lists Ram and Flash alone, so Gatling ends in a null result and a log line.
    EXPECT_EQ(rig.body->CreateLocomotive(LocomotiveType::Gatling), nullptr);
    EXPECT_TRUE(log.Contains("No locomotive template for Gatling"));
}

TEST(BodyCreateManagerTest, EveryRecordedWagonIsArmedShakesTheCameraAndJoinsWhenAsked) {
    World world;
    RecordsRig rig;
    auto& camera = GameObject::Create("Camera");
    auto& impulse = camera.AddComponent<CameraImpulse>();
    auto& shake = camera.AddComponent<CameraShakeManager>();
    test::SetField(shake, "_impulseSource", &impulse);
    std::vector<Announced> announced;
    Watch(*rig.body, announced);
    rig.body->Init(&shake, *rig.enemies);
    // The last argument decides whether the new wagon is announced. The second one, made with
    // false, is armed and recorded but raises no event.
    Wagon* joining = rig.manager->GetWagonWithAdd(WagonType::Turret, 1, true);
    Wagon* merged = rig.manager->GetWagonWithAdd(WagonType::Turret, 2, false);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].body, joining);
    for (Wagon* wagon : {joining, merged}) {
        ASSERT_NE(wagon->Module(), nullptr);
        EXPECT_EQ(wagon->Module()->Wagon(), wagon);
        EXPECT_EQ(wagon->Module()->CurrentState(), GameState::Game);
        EXPECT_EQ(wagon->TakenDamage.Count(), 1u);
        EXPECT_EQ(wagon->Controller, nullptr);  // the train initialises it when it joins
    }
    // Goes over the records and announces both wagons, the unannounced one included: 1 + 2 = 3.
    rig.body->CreateWagons();
    EXPECT_EQ(announced.size(), 3u);
}

TEST(BodyCreateManagerTest, DebugWagonsComeFromTheCreatorAndTheCatalogueOutsideTheRecords) {
    World world;
    RecordsRig rig;
    std::vector<Announced> announced;
    Watch(*rig.body, announced);
    rig.body->Init(nullptr, *rig.enemies);
    // With nothing queued in the creator this makes no car. After AddWagon with level 2 it makes
    // the second turret prefab, Turret_B.
    rig.body->CreateWagon();
    EXPECT_TRUE(announced.empty());
    rig.creator->AddWagon(WagonType::Turret, 2);
    rig.body->CreateWagon();
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].body->gameObject().Name(), "Turret_B");
    rig.body->CreateWagonsDebug(rig.enemies->Index());
    ASSERT_EQ(announced.size(), 1u + 3u);  // the repeated kind names no template of its own
    EXPECT_EQ(announced[1].body->gameObject().Name(), "Turret_A");
    EXPECT_EQ(announced[2].body->gameObject().Name(), "Shotgun_A");
    EXPECT_EQ(announced[3].body->gameObject().Name(), "Pusher_A");
    // Neither debug path writes to the records, so these cars leave the stored progress as it was.
    EXPECT_TRUE(rig.manager->Records().empty());
}

}  // namespace
}  // namespace petri
