/*
 * Checks that loading content refuses an unlock list whose order disagrees with the levels at
 * which its wagons and locomotives unlock. Each case puts two level numbers into a small set of
 * JSON records, loads them with two minimal templates through Content, and looks at the result and
 * its error text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Content.h"
#include "engine/scene/World.h"
#include "game/GameContent.h"
#include "tests/support/CaseName.h"

namespace petri {
namespace {

struct ScheduleCase {
    const char* name;
    int wagonUnlocks;
    int locomotiveUnlocks;
    bool ok;
};

class UnlockScheduleTest : public testing::TestWithParam<ScheduleCase> {};

// Entry 1 presents a wagon kind, entry 2 a locomotive.
TEST_P(UnlockScheduleTest, EveryEntryPresentsWhatUnlocksAtItsLevel) {
    World world;
    RegisterGameContent();
    // The list starts with null, so NewMace has index 1 and NewFlash index 2. The accepted levels
    // are one above the index: 2 for the wagon and 3 for the locomotive.
    const std::string records = R"([
      {"kind": "DataWagon", "name": "Mace", "fields": {"WagonType": "Mace", "Prefabs": ["ShowWagon"], "UnlocksAfterLevel": )" +
                                std::to_string(GetParam().wagonUnlocks) + R"(}},
      {"kind": "DataLocomotive", "name": "Flash", "fields": {"Type": "Flash", "Prefab": "ShowLoco", "UnlocksAfterLevel": )" +
                                std::to_string(GetParam().locomotiveUnlocks) + R"(}},
      {"kind": "UnlockableWagons", "name": "NewMace", "fields": {"wagons": ["Mace"]}},
      {"kind": "UnlockableLocomotive", "name": "NewFlash", "fields": {"locomotive": "Flash"}},
      {"kind": "UnlockDatabase", "name": "Unlocks", "fields": {"unlockables": [null, "NewMace", "NewFlash"]}}])";
    const LoadResult result = Content::Instance().LoadFiles(
        {{"templates/ShowWagon.json", R"({"name": "ShowWagon", "components": [{"kind": "Wagon"}]})"},
         {"templates/ShowLoco.json", R"({"name": "ShowLoco", "components": [{"kind": "Locomotive"}]})"},
         {"data/unlocks.json", records}});
    EXPECT_EQ(result.Ok(), GetParam().ok) << result.ToString();
    if (!GetParam().ok) {
        // Looking for the field's name makes sure the load failed over the schedule and not over
        // some other mistake in the records.
        EXPECT_NE(result.ToString().find("UnlocksAfterLevel"), std::string::npos);
    }
}

// Each refused case moves just one of the two numbers away from the accepted pair.
INSTANTIATE_TEST_SUITE_P(Schedules, UnlockScheduleTest,
                         testing::Values(ScheduleCase{"LinedUp", 2, 3, true},
                                         ScheduleCase{"WagonOneLevelEarly", 1, 3, false},
                                         ScheduleCase{"LocomotiveOneLevelLate", 2, 4, false}),
                         test::CaseName());

}  // namespace
}  // namespace petri
