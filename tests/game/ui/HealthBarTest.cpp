/*
 * Drives a plain health bar built by the rig through damage, time and movement, reading back its
 * fill, alpha, scale and position. Init sets the maximum and Refresh reports new health, which
 * redraws the fill, shows the bar and starts a pulse. Time passes only through world.RunFor, so
 * fades and pulses are exact to the step. Each test makes its World before the rig, because the
 * rig creates its objects in the current world.
 */
#include "game/ui/HealthBar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/ui/HealthBarTestRig.h"

namespace petri {
namespace {

using test::Alpha;
using test::BarFill;
using test::SetField;

TEST(HealthBarTest, IsMadeUnderThePanelFollowingItsUnitAndHiddenUntilTheFirstChange) {
    World world;
    test::HealthBarRig rig;
    HealthBar& bar = rig.Bar();
    bar.Init(80);
    EXPECT_EQ(bar.ObjectToFollow(), rig.unit);
    EXPECT_EQ(bar.transform().Parent()->gameObject().GetComponentInParent<Canvas>(), rig.canvas);
    EXPECT_EQ(bar.MaxHealth(), 80.0f);
    EXPECT_EQ(Alpha(bar), 0.0f);
    bar.Refresh(60);
    EXPECT_FLOAT_EQ(BarFill(bar), 0.75f);
    EXPECT_EQ(Alpha(bar), 1.0f);
}

// The fill is health / 200 clamped to 0..1: 50 gives 0.25, -30 gives 0 and 260 gives 1.
TEST(HealthBarTest, FillsAreHealthOverMaximumKeptWithinTheBar) {
    World world;
    test::HealthBarRig rig;
    HealthBar& bar = rig.Bar();
    bar.Init(200);
    const struct {
        float health, fill;
    } cases[] = {{200, 1}, {50, 0.25f}, {0, 0}, {-30, 0}, {260, 1}};
    for (const auto& c : cases) {
        bar.Refresh(c.health);
        EXPECT_FLOAT_EQ(BarFill(bar), c.fill) << "health " << c.health;
    }
}

TEST(HealthBarTest, AboveTheLowMarkTheBarShowsForTwoSecondsAfterTheLastChange) {
    World world;
    test::HealthBarRig rig;
    HealthBar& bar = rig.Bar();
    bar.Init(100);
    // 31 is the first whole number above the low mark of 30 %, so the bar still fades. It is shown
    // at 1.9 s and gone at 2.1 s.
    bar.Refresh(31);
    world.RunFor(1.9);
    EXPECT_EQ(Alpha(bar), 1.0f);
    world.RunFor(0.2);
    EXPECT_EQ(Alpha(bar), 0.0f) << "31 % fades out";

    bar.Refresh(80);
    world.RunFor(1.0);
    // Changes at 0 s and 1.0 s: at 2.5 s the first would have ended its two seconds, yet the bar
    // shows. At 3.1 s the second has run out too.
    bar.Refresh(70);
    world.RunFor(1.5);
    EXPECT_EQ(Alpha(bar), 1.0f) << "the second change starts the two seconds again";
    world.RunFor(0.6);
    EXPECT_EQ(Alpha(bar), 0.0f);
}

TEST(HealthBarTest, AtOrBelowTheLowMarkTheBarStaysShown) {
    World world;
    test::HealthBarRig rig;
    HealthBar& bar = rig.Bar();
    bar.Init(100);
    bar.Refresh(80);
    world.RunFor(1.0);
    // Exactly 30 % counts as low. Left running, the fade from the change to 80 would hide the bar
    // one second from here.
    bar.Refresh(30);  // also stops the fade still running
    world.RunFor(5.0);
    EXPECT_EQ(Alpha(bar), 1.0f);
}

TEST(HealthBarTest, EveryChangeSwellsTheBarAndBringsItBack) {
    World world;
    test::HealthBarRig rig;
    HealthBar& bar = rig.Bar();
    bar.Init(100);
    bar.Refresh(90);
    world.RunFor(0.1);
    EXPECT_GT(bar.transform().LocalScale().x, 1.15f);
    // This lands while the bar is still swollen. Taking that scale as the rest scale would leave
    // the bar larger than one when the pulse settles.
    bar.Refresh(80);  // a new pulse starts from the rest scale
    world.RunFor(0.5);
    EXPECT_TRUE(Vec3::Approximately(bar.transform().LocalScale(), Vec3::One()));
}

TEST(HealthBarTest, ResetFillsAndHidesTheBarForTheNextLife) {
    World world;
    test::HealthBarRig rig;
    HealthBar& bar = rig.Bar();
    bar.Init(100);
    // 10 % is under the low mark, where the bar would stay shown for good, so Reset has to
    // override that as well as a fade.
    bar.Refresh(10);
    bar.Reset();
    EXPECT_EQ(BarFill(bar), 1.0f);
    EXPECT_EQ(Alpha(bar), 0.0f);
    // Longer than the two-second display time, so a leftover timer or pulse that brought the bar
    // back would be seen.
    world.RunFor(3.0);
    EXPECT_EQ(Alpha(bar), 0.0f);
}

TEST(HealthBarTest, ARecruitedUnitsFillTakesTheRecruitedLookAndGivesItBack) {
    World world;
    test::HealthBarRig rig;
    // The looks are set on the template before Bar() makes the instance from it.
    SetField(*rig.barPrefab, "_defaultSprite", HealthBarSprite{"", Color::Red()});
    SetField(*rig.barPrefab, "_recruitedSprite", HealthBarSprite{"skull", Color::Green()});
    HealthBar& bar = rig.Bar();
    const Image& fill = *bar.transform().Find("Fill")->gameObject().GetComponent<Image>();
    bar.Recruit(true);
    ASSERT_NE(fill.sprite(), nullptr);
    EXPECT_EQ(fill.sprite()->Name(), "skull");
    EXPECT_EQ(fill.color(), Color::Green());
    bar.Recruit(false);
    EXPECT_EQ(fill.sprite(), nullptr);
    EXPECT_EQ(fill.color(), Color::Red());
}

TEST(HealthBarTest, RepositionPutsTheBarOnItsUnitsScreenPoint) {
    World world;
    test::HealthBarRig rig;
    HealthBar& bar = rig.Bar();
    auto& rect = dynamic_cast<RectTransform&>(bar.transform());
    EXPECT_TRUE(Vec2::Approximately(rect.AnchoredPosition(), {0, 0}, 0.01f)) << "straight ahead is the screen's centre";

    // Viewport coordinates run from 0 to 1 with 0.5 in the middle, while the anchored position is
    // measured from the canvas centre. A viewport x of 0.75 therefore lands a quarter of the
    // canvas width to the right.
    const Vec2 size = rig.canvas->rectTransform()->Size();
    for (const Vec3 point : {Vec3{3, 2, 10}, Vec3{-2, -1, 8}}) {
        rig.unit->SetPosition(point);
        bar.RepositionHealthBar();
        const Vec3 v = rig.camera->WorldToViewportPoint(point);
        const Vec2 expected{(v.x - 0.5f) * size.x, (v.y - 0.5f) * size.y};
        EXPECT_TRUE(Vec2::Approximately(rect.AnchoredPosition(), expected, 0.01f)) << point.x;
    }
    // The unit still stands at the loop's last point, {-2, -1, 8}, so both coordinates must be
    // negative.
    EXPECT_LT(rect.AnchoredPosition().x, 0.0f) << "left of the centre for a unit on the left";
    EXPECT_LT(rect.AnchoredPosition().y, 0.0f) << "below it for a unit below";

    // At depth 10 a half angle of 30 degrees reaches 10 * tan 30, about 5.77 up, which is viewport
    // y = 1 and so half the canvas height.
    rig.unit->SetPosition({0, 10 * std::tan(Mathf::Deg2Rad * 30), 10});  // on the top edge of the view
    bar.RepositionHealthBar();
    EXPECT_TRUE(Vec2::Approximately(rect.AnchoredPosition(), {0, size.y / 2}, 0.05f));
}

TEST(HealthBarTest, FollowingLeavesAHiddenBarAndPlacesItAsItShows) {
    World world;
    test::HealthBarRig rig;
    HealthBar& bar = rig.Bar();
    bar.Init(100);
    auto& rect = dynamic_cast<RectTransform&>(bar.transform());
    const Vec2 hiddenAt = rect.AnchoredPosition();
    rig.unit->SetPosition({3, 2, 10});
    bar.FollowTarget();
    EXPECT_EQ(rect.AnchoredPosition(), hiddenAt) << "hidden";

    bar.Refresh(90);
    ASSERT_EQ(Alpha(bar), 1.0f);
    const Vec2 shownAt = rect.AnchoredPosition();
    EXPECT_NE(shownAt, hiddenAt) << "placed as it shows";
    // Repositioning by hand changes nothing, which proves Refresh had already put the bar at the
    // unit's current place.
    bar.RepositionHealthBar();
    EXPECT_EQ(rect.AnchoredPosition(), shownAt);

    rig.unit->SetPosition({-2, -1, 8});
    bar.FollowTarget();
    EXPECT_NE(rect.AnchoredPosition(), shownAt) << "a shown bar follows";
}

}  // namespace
}  // namespace petri
