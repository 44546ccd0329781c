/*
 * Checks what the locomotive bar adds to the plain one: dividers across the bar and a second fill
 * for health above the base maximum. Init with two values takes the base and the full maximum, and
 * with one value uses it for both. Both fills are measured against the full maximum, which also
 * sets the number of dividers.
 */
#include "game/ui/LocomotiveHealthBar.h"

#include <gtest/gtest.h>

#include "tests/game/ui/HealthBarTestRig.h"

namespace petri {
namespace {

using test::Alpha;
using test::BarFill;
using test::SetField;

// The divider must still exist and carry a RectTransform; the reference cast throws otherwise.
float DividerX(const Ref<GameObject>& divider) {
    return dynamic_cast<const RectTransform&>(divider->transform()).AnchoredPosition().x;
}

TEST(LocomotiveHealthBarTest, DividersCutTheBarIntoSegmentsOfTheDividerValue) {
    const struct {
        float maxHealth, dividerValue;
        std::size_t dividers;
    } cases[] = {{100, 10, 9}, {10, 10, 0}, {15, 10, 0}, {125, 25, 4}, {105, 10, 9}, {20, 10, 1}, {100, 0, 0}};
    // The count is the number of whole divider values in the maximum, less one: 125 / 25 = 5 gives
    // 4, and 105 / 10 gives 10 whole parts and so 9. A divider value of 0 gives none.
    for (const auto& c : cases) {
        World world;
        test::HealthBarRig rig;
        SetField(*rig.locomotivePrefab, "_dividerValue", c.dividerValue);
        LocomotiveHealthBar& bar = rig.LocomotiveBar();
        bar.Init(c.maxHealth, c.maxHealth);
        ASSERT_EQ(bar.Dividers().size(), c.dividers) << c.maxHealth << " / " << c.dividerValue;
        // Segments share the width equally even when the maximum does not divide evenly: 105 with
        // value 10 still has steps of 200 / 10 = 20.
        const float step = test::HealthBarRig::kBarWidth / static_cast<float>(c.dividers + 1);
        for (std::size_t k = 0; k < c.dividers; ++k) {
            EXPECT_NEAR(DividerX(bar.Dividers()[k]), step * static_cast<float>(k + 1), 1e-3f);
            EXPECT_EQ(&bar.Dividers()[k]->transform().Parent()->gameObject(), &bar.gameObject());
        }
    }
}

TEST(LocomotiveHealthBarTest, ANewMaximumReplacesTheDividers) {
    World world;
    test::HealthBarRig rig;
    LocomotiveHealthBar& bar = rig.LocomotiveBar();
    bar.Init(100);
    const Ref<GameObject> old = bar.Dividers().front();
    bar.Init(100, 50);
    // The full maximum of 50 sets the count, 50 / 10 - 1 = 4, not the base of 100.
    EXPECT_EQ(bar.Dividers().size(), 4u);
    // Destruction takes effect when a frame runs, so the reference and child count are checked
    // afterwards.
    world.Frame(0.02f);
    EXPECT_FALSE(old) << "the old dividers are destroyed";
    EXPECT_EQ(bar.transform().ChildCount(), 2 + 4) << "the fills and the new dividers";
}

TEST(LocomotiveHealthBarTest, ArmourAboveTheBaseMaximumShowsInTheArmourFill) {
    World world;
    test::HealthBarRig rig;
    LocomotiveHealthBar& bar = rig.LocomotiveBar();
    bar.Init(100, 125);
    const struct {
        float health, main, armour;
    } cases[] = {{125, 0.8f, 1.0f}, {110, 0.8f, 0.88f}, {100, 0.8f, 0.8f}, {50, 0.4f, 0.4f}, {0, 0, 0}};
    // The main fill is health capped at 100, over 125, and the armour fill is health over 125. At
    // 110 that is 0.8 and 0.88, so the difference is the visible armour.
    for (const auto& c : cases) {
        bar.Refresh(c.health);
        EXPECT_FLOAT_EQ(BarFill(bar), c.main) << c.health;
        EXPECT_FLOAT_EQ(BarFill(bar, "Armor"), c.armour) << c.health;
    }
}

TEST(LocomotiveHealthBarTest, TheLowMarkIsJudgedOnTheMainFill) {
    World world;
    test::HealthBarRig rig;
    LocomotiveHealthBar& bar = rig.LocomotiveBar();
    bar.Init(100, 200);
    // Health capped at 100, over 200.
    bar.Refresh(130);  // main fill 0.5: fades
    world.RunFor(2.1);
    EXPECT_EQ(Alpha(bar), 0.0f);
    // Against the base alone this would be 0.6 and would fade; over the full maximum it is exactly
    // at the mark.
    bar.Refresh(60);  // main fill 0.3: stays
    world.RunFor(3.0);
    EXPECT_EQ(Alpha(bar), 1.0f);
}

TEST(LocomotiveHealthBarTest, NewMaximaLeaveTheVisibilityAsItIs) {
    World world;
    test::HealthBarRig rig;
    LocomotiveHealthBar& bar = rig.LocomotiveBar();
    bar.Init(100);
    bar.Init(100, 125);
    EXPECT_EQ(Alpha(bar), 0.0f);
    // 20 / 125 = 0.16 is low, so the bar stays up, and the new maximum must not hide it.
    bar.Refresh(20);
    bar.Init(100, 150);
    EXPECT_EQ(Alpha(bar), 1.0f);
    EXPECT_EQ(bar.MaxHealth(), 150.0f);
}

TEST(LocomotiveHealthBarTest, ASingleMaximumHidesTheBarAndFillsTheMainFillWithAllOfIt) {
    World world;
    test::HealthBarRig rig;
    LocomotiveHealthBar& bar = rig.LocomotiveBar();
    // A change before Init makes sure the bar has been in use when Init has to hide it.
    bar.Refresh(10);
    bar.Init(80);
    EXPECT_EQ(Alpha(bar), 0.0f);
    EXPECT_EQ(bar.Dividers().size(), 7u);
    bar.Refresh(60);
    EXPECT_FLOAT_EQ(BarFill(bar), 0.75f);
    // With no armour above the base, both fills agree at 60 / 80.
    EXPECT_FLOAT_EQ(BarFill(bar, "Armor"), 0.75f);
}

}  // namespace
}  // namespace petri
