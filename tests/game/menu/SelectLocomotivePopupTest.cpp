/*
 * Exercises the locomotive carousel of the menu: what it shows on start, how it moves, and when it
 * lets a level begin. A test builds a MenuRig with a stored level number, adjusts the record if
 * needed, calls Start and then sends drags or keys. Long drags and arrow keys change the
 * selection, while a short drag or Enter starts the level if the selected locomotive is unlocked.
 */
#include "game/menu/SelectLocomotivePopup.h"

#include <gtest/gtest.h>

#include "game/menu/MenuRig.h"

namespace petri {
namespace {

using test::MenuRig;

constexpr Vec2 kCentre{540, 960};
// Both swipe ends lie 400 pixels from the centre, about 0.37 of a 1080-wide screen and so well
// beyond the tenth of the width that separates a swipe from a tap.
constexpr Vec2 kSwipeLeft{140, 960};
constexpr Vec2 kSwipeRight{940, 960};

TEST(SelectLocomotivePopupTest, TheFirstStartShowsTheStoredChoiceAndTheNextLevel) {
    MenuRig rig(4);
    // Set before Start so that the first display already uses it. Stored numbers count from zero
    // and the labels add one: level 4 reads LEVEL 5 and wave 2 reads WAVE 3.
    rig.Record().CurrentWave = 2;
    rig.Start();
    EXPECT_EQ(rig.levelNum->text(), "LEVEL 5");
    EXPECT_EQ(rig.name->text(), "RAM");
    EXPECT_EQ(rig.waveCount->text(), "WAVE 3");
    EXPECT_TRUE(rig.waveCount->gameObject().ActiveSelf());
    EXPECT_FALSE(rig.defeatBoss->gameObject().ActiveSelf());
}

TEST(SelectLocomotivePopupTest, ALevelStoppedAtItsLastWaveShowsTheBossHint) {
    MenuRig rig(4);
    rig.Record().WavesCount = 5;
    // A current wave equal to the wave count is the boundary at which the boss hint replaces the
    // wave label; the two are not shown together.
    rig.Record().CurrentWave = 5;
    rig.Start();
    EXPECT_TRUE(rig.defeatBoss->gameObject().ActiveSelf());
    EXPECT_FALSE(rig.waveCount->gameObject().ActiveSelf());
}

TEST(SelectLocomotivePopupTest, TheCarouselStopsAtBothEnds) {
    MenuRig rig(10);
    rig.Start();
    EXPECT_FALSE(rig.left->Interactable());
    EXPECT_TRUE(rig.right->Interactable());

    rig.Drag(kCentre, kSwipeRight);  // previous: there is none
    EXPECT_EQ(rig.popup->CurrentLocomotive(), 0);

    // The drag moves from 0 to 1 and the key from 1 to 2, so both inputs work on one selection,
    // which also reaches the record without a separate confirmation.
    rig.Drag(kCentre, kSwipeLeft);
    rig.Key(Key::RightArrow);
    EXPECT_EQ(rig.popup->CurrentLocomotive(), 2);
    EXPECT_EQ(rig.Record().CurrentLocomotive, 2);
    EXPECT_EQ(rig.name->text(), "GATLING");
    EXPECT_TRUE(rig.left->Interactable());
    EXPECT_FALSE(rig.right->Interactable());

    rig.Drag(kCentre, kSwipeLeft);  // next: there is none
    rig.Key(Key::RightArrow);
    EXPECT_EQ(rig.popup->CurrentLocomotive(), 2);

    rig.Key(Key::LeftArrow);
    EXPECT_EQ(rig.popup->CurrentLocomotive(), 1);
    // Swipes that had nowhere to go must not fall through to the tap that starts a level.
    EXPECT_FALSE(rig.LevelStarted());
}

TEST(SelectLocomotivePopupTest, TheSelectedModelIsLargestAndTheCameraFollowsIt) {
    MenuRig rig(10);
    rig.Start();
    rig.Key(Key::RightArrow);
    // The camera and the scales move over several frames, so the test waits before comparing them
    // with their final values.
    rig.Frames(40);
    EXPECT_NEAR(rig.camera->transform().Position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(rig.models[0]->transform().LocalScale().x, 0.7f, 1e-3f);
    EXPECT_NEAR(rig.models[1]->transform().LocalScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(rig.models[2]->transform().LocalScale().x, 0.7f, 1e-3f);
    EXPECT_TRUE(rig.models[1]->IsActive());
    EXPECT_FALSE(rig.models[0]->IsActive());
}

TEST(SelectLocomotivePopupTest, ALockedLocomotiveShowsItsNoticeHidesItsCardsAndCannotStart) {
    MenuRig rig(1);
    rig.Start();
    rig.Key(Key::RightArrow);
    // Locking blocks the start but not the selection: the locked index 1 is still stored as the
    // current locomotive.
    EXPECT_EQ(rig.Record().CurrentLocomotive, 1);
    EXPECT_TRUE(rig.locked->gameObject().ActiveSelf());
    EXPECT_TRUE(rig.lockIcon->gameObject().ActiveSelf());
    EXPECT_EQ(rig.locked->text(), "unlocks at level 4");
    EXPECT_FALSE(rig.tapPrompt->Enabled());
    EXPECT_TRUE(rig.models[1]->IsDisabled());
    for (UpgradeType type : {UpgradeType::Armor, UpgradeType::Speed, UpgradeType::Radius})
        EXPECT_FALSE(rig.Card(type).gameObject().ActiveSelf()) << EnumName(type);

    // At 20 pixels this drag is short enough to be a tap, so it tries the same start as Enter
    // does. The two frames after them would reveal a start that comes late.
    rig.Drag(kCentre, kCentre + Vec2{20, 0});
    rig.Key(Key::Return);
    rig.Frames(2);
    EXPECT_FALSE(rig.LevelStarted());
}

TEST(SelectLocomotivePopupTest, AShortDragOnAnUnlockedLocomotiveStartsTheLevel) {
    MenuRig rig(1);
    rig.Start();
    EXPECT_FALSE(rig.locked->gameObject().ActiveSelf());
    EXPECT_TRUE(rig.tapPrompt->Enabled());
    // The move is about 58 pixels long, against a limit of 108.
    rig.Drag(kCentre, kCentre + Vec2{50, 30});  // under a tenth of the width
    rig.Frames(1);
    EXPECT_TRUE(rig.LevelStarted());
}

TEST(SelectLocomotivePopupTest, EnterStartsTheLevelOnAnUnlockedLocomotive) {
    MenuRig rig(1);
    rig.Start();
    rig.Key(Key::Return);
    EXPECT_TRUE(rig.LevelStarted());
}

TEST(SelectLocomotivePopupTest, TheOfferedCardsAreThoseOfTheSelectedLocomotive) {
    MenuRig rig(10);
    rig.Start();
    const auto shown = [&rig](UpgradeType type) { return rig.Card(type).gameObject().ActiveSelf(); };
    EXPECT_TRUE(shown(UpgradeType::RamDamage));
    EXPECT_FALSE(shown(UpgradeType::Radius));
    // Two steps lead from index 0 to index 2, whose set drops RamDamage and gains AttackSpeed.
    rig.Key(Key::RightArrow);
    rig.Key(Key::RightArrow);
    EXPECT_TRUE(shown(UpgradeType::Armor));
    EXPECT_TRUE(shown(UpgradeType::Speed));
    EXPECT_TRUE(shown(UpgradeType::AttackSpeed));
    EXPECT_FALSE(shown(UpgradeType::RamDamage));
    EXPECT_FALSE(shown(UpgradeType::Radius));
}

TEST(SelectLocomotivePopupTest, RepeatedVisitsAddNoFurtherPerLocomotiveDictionaries) {
    // Held outside the rigs so that the same record survives their destruction and can be handed
    // to the next visit.
    std::shared_ptr<GameData> record;
    {
        MenuRig rig(10);
        rig.Start();
        record = LocalStorage::GameData();
        ASSERT_TRUE(record->UpgradeLevels);
        EXPECT_EQ(record->UpgradeLevels->Count(), 3);
    }
    for (int visit = 0; visit < 2; ++visit) {
        MenuRig rig(10);
        // Replaces the new rig's own record, and must do so before Start, when the popup fills in
        // missing entries. With three locomotives already present the count has to stay at 3.
        LocalStorage::SetGameData(record);
        rig.Start();
        EXPECT_EQ(record->UpgradeLevels->Count(), 3);
    }
}

}  // namespace
}  // namespace petri
