/*
 * Checks a locomotive's stats, health, death and leaning, mostly on a train put together by
 * TrainRig. Stat tests change a value and then read it back from the car and from the health bar
 * found in the world. Leaning depends on the forward direction remembered by the previous
 * RotationChange call, so those tests turn the car between calls. The Leaner component does this
 * inside physics steps and keeps the roll of the model for the test to inspect after the run.
 */
#include "game/train/Locomotive.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/engine/core/MathAssert.h"
#include "tests/game/train/TrainRig.h"

namespace petri {
namespace {

using test::SetField;
using test::TrainRig;

// Searches the current World and ignores its argument, so it gives the right bar only while the
// world holds a single one. It dereferences the result unchecked, so a bar must exist.
LocomotiveHealthBar& BarOf(const Locomotive&) {
    return *World::Instance().FindObjectOfType<LocomotiveHealthBar>(true);
}

TEST(LocomotiveTest, InitTakesTheTemplateMaximumAsTheBase) {
    World world;
    TrainRig rig;
    Locomotive& locomotive = rig.MakeLocomotive();
    SetField(locomotive, "_maxHealth", 150.0f);
    // A health far from the maximum shows that Init fills it up rather than keeping the template's
    // value.
    SetField(locomotive, "_health", 3.0f);
    locomotive.Init(*rig.train);
    EXPECT_EQ(locomotive.Health(), 150.0f);
    EXPECT_EQ(locomotive.BaseMaxHealth(), 150.0f);
    EXPECT_EQ(test::Fill(BarOf(locomotive)), 1.0f);
    EXPECT_TRUE(test::Shown(BarOf(locomotive)));  // refreshed, so it shows for a moment
    EXPECT_EQ(locomotive.WagonType(), WagonType::None);
    EXPECT_EQ(locomotive.WagonLevel(), 0);
}

TEST(LocomotiveTest, UpgradeLevelsPickTheirValues) {
    World world;
    TrainRig rig;
    rig.Build(0);
    Locomotive& locomotive = *rig.locomotive;
    // Levels count from 1: level 2 of {150, 200, 250} gives 200. The new maximum also becomes the
    // base and refills the health.
    locomotive.AddUpgrade(UpgradeType::Armor, {150, 200, 250}, 2);
    EXPECT_EQ(locomotive.MaxHealth(), 200.0f);
    EXPECT_EQ(locomotive.BaseMaxHealth(), 200.0f);
    EXPECT_EQ(locomotive.Health(), 200.0f);
    // Level 0 means not bought, so the speed stays at the rig's 10.5 and doesn't take the first
    // value, 12.
    locomotive.AddUpgrade(UpgradeType::Speed, {12, 14}, 0);
    EXPECT_EQ(locomotive.MovementSpeed(), 10.5f);
}

TEST(LocomotiveTest, ALevelBeyondTheValuesIsRefusedWithALogLine) {
    World world;
    TrainRig rig;
    rig.Build(0);
    LogCapture log;
    // Two values cover levels 1 and 2. Level 3 would read past the end, so the stat has to stay as
    // it was.
    rig.locomotive->AddUpgrade(UpgradeType::Speed, {12, 14}, 3);
    EXPECT_EQ(rig.locomotive->MovementSpeed(), 10.5f);
    EXPECT_TRUE(log.Contains("Upgrade Speed has no value for level 3"));
}

TEST(LocomotiveTest, EachUpgradeReplacesItsOwnStat) {
    struct Case {
        UpgradeType type;
        float speed, ramDamage, radius, maxHealth;
    };
    // The upgrade value is 7 throughout, so a 7 marks the stat that moved; the other numbers are
    // the rig's starting stats. AttackSpeed has no 7 in its row because it changes none of the
    // four.
    for (const Case c : {Case{UpgradeType::Speed, 7, 0, 3, 100}, Case{UpgradeType::RamDamage, 10.5f, 7, 3, 100},
                         Case{UpgradeType::Radius, 10.5f, 0, 7, 100}, Case{UpgradeType::Armor, 10.5f, 0, 3, 7},
                         Case{UpgradeType::AttackSpeed, 10.5f, 0, 3, 100}}) {
        World world;
        TrainRig rig;
        rig.Build(0);
        Locomotive& locomotive = *rig.locomotive;
        // Takes the final value itself, where AddUpgrade takes a list and a level.
        locomotive.ConfirmUpgrade(c.type, 7);
        SCOPED_TRACE(EnumName(c.type));
        EXPECT_EQ(locomotive.MovementSpeed(), c.speed);
        EXPECT_EQ(locomotive.AttackDamage(), c.ramDamage);
        EXPECT_EQ(locomotive.TurnRadius(), c.radius);
        EXPECT_EQ(locomotive.MaxHealth(), c.maxHealth);
        EXPECT_EQ(BarOf(locomotive).MaxHealth(), c.maxHealth);  // the bar is re-initialised every time
    }
}

TEST(LocomotiveTest, ExtraHealthGrowsTheMaximumAboveTheBase) {
    World world;
    TrainRig rig;
    rig.Build(0);
    Locomotive& locomotive = *rig.locomotive;
    locomotive.ConfirmUpgrade(UpgradeType::Armor, 200);
    locomotive.TakeDamage(80);
    // Health is 200 - 80 = 120 at this point. The extra 50 raises the maximum to 250 and also
    // heals the car completely.
    locomotive.AddExtraHealth(50);
    EXPECT_EQ(locomotive.MaxHealth(), 250.0f);
    EXPECT_EQ(locomotive.Health(), 250.0f);
    EXPECT_EQ(locomotive.BaseMaxHealth(), 200.0f);
    // The main fill stops at the base share, 200 / 250 = 0.8, and the Armor fill covers the rest
    // up to 1.
    EXPECT_FLOAT_EQ(test::Fill(BarOf(locomotive)), 0.8f);
    EXPECT_FLOAT_EQ(test::Fill(BarOf(locomotive), "Armor"), 1.0f);
}

TEST(LocomotiveTest, GodModeTogglesDamage) {
    World world;
    TrainRig rig;
    rig.Build(0);
    Locomotive& locomotive = *rig.locomotive;
    locomotive.ToggleGodMode();
    locomotive.TakeDamage(10);
    EXPECT_EQ(locomotive.Health(), 100.0f);
    locomotive.ToggleGodMode();
    locomotive.TakeDamage(10);
    EXPECT_EQ(locomotive.Health(), 90.0f);
}

TEST(LocomotiveTest, DeathStopsTheTrainAndTellsItsListenersAfterTheCar) {
    World world;
    TrainRig rig;
    std::vector<std::string> order;
    rig.train->onDeath.Add([&order] { order.push_back("train"); });
    rig.Build(2);
    // The qualified name selects the event declared in Wagon. This listener is added after the
    // train's first one and still has to run before it.
    rig.locomotive->Wagon::onDeath.Add([&order] { order.push_back("car"); });
    rig.train->onDeath.Add([&order] { order.push_back("late"); });
    rig.locomotive->TakeDamage(100);
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[0], "car");
    EXPECT_EQ(order[1], "train");
    EXPECT_EQ(rig.train->FirstWagonTransform(), nullptr);
    EXPECT_EQ(rig.train->DestroyedWagons().front(), rig.locomotive);
    EXPECT_FLOAT_EQ(rig.locomotive->MovementSpeed(), 10.5f - 0.2f);  // the penalty rises for it too
}

TEST(LocomotiveTest, TurnValueIsMinusOneToTheRightAndOneToTheLeft) {
    struct Case {
        float yaw;
        int expected;
    };
    // The result is the side of the turn and not its size: 10 and 179 degrees both give -1, and an
    // unchanged heading gives 0.
    for (const Case c : {Case{10, -1}, Case{-10, 1}, Case{0, 0}, Case{179, -1}}) {
        World world;
        TrainRig rig;
        rig.Build(0);
        Locomotive& locomotive = *rig.locomotive;
        // Has to come before SetRotation, because the turn is measured against the forward stored
        // here.
        locomotive.RotationChange(45, 1);  // remembers the current forward
        locomotive.transform().SetRotation(Quat::Euler(0, c.yaw, 0));
        EXPECT_EQ(locomotive.GetTurnValue(), c.expected) << c.yaw;
    }
}

TEST(LocomotiveTest, TheFirstLeanCountsAsRunningStraight) {
    World world;
    TrainRig rig;
    rig.Build(0);
    Locomotive& locomotive = *rig.locomotive;
    locomotive.transform().SetRotation(Quat::Euler(0, 90, 0));
    EXPECT_EQ(locomotive.GetTurnValue(), 0);  // nothing remembered yet
}

// Turns the locomotive and leans its model inside physics steps, recording the model's roll after each.
class Leaner : public Component {
public:
    Leaner(Locomotive& locomotive, float yawPerStep, float smooth)
        : _locomotive(&locomotive), _yawPerStep(yawPerStep), _smooth(smooth) {}
    // The turn comes before RotationChange so that the call sees a changed heading. With a yaw of
    // 0 per step the car counts as running straight.
    void FixedUpdate() override {
        Transform& t = _locomotive->transform();
        t.SetRotation(t.Rotation() * Quat::Euler(0, _yawPerStep, 0));
        _locomotive->RotationChange(45, _smooth);
        // The model is yawed -90 so its nose is local x; the lean is its roll about that nose.
        const Quat unyawed = Quat::Euler(0, 90, 0) * _locomotive->LocomotiveTransform()->LocalRotation();
        // A roll of r about x carries up to (0, cos r, sin r), so atan2 of z and y gives back r
        // with its sign.
        const Vec3 up = unyawed * Vec3::Up();
        leans.push_back(std::atan2(up.z, up.y) * Mathf::Rad2Deg);
    }
    // One entry per physics step: index 0 holds the lean after step 1.
    std::vector<float> leans;

private:
    Locomotive* _locomotive;
    float _yawPerStep;
    float _smooth;
};

TEST(LocomotiveTest, TurningLeansTheModelTowardTheTiltAngleEasedByTheStep) {
    struct Case {
        float yawPerStep;
        float sign;
    };
    // A positive yaw per step turns right and leans negative, and a negative one does the reverse.
    for (const Case c : {Case{2.0f, -1.0f}, Case{-2.0f, 1.0f}}) {
        World world;
        TrainRig rig;
        rig.Build(0);
        auto& leaner = rig.train->gameObject().AddComponent<Leaner>(*rig.locomotive, c.yawPerStep, 1.0f);
        world.RunFor(4.0);
        // Guards the reads of leans[10] and leans.back() below.
        ASSERT_GT(leaner.leans.size(), 100u);
        // Each step closes 2 % of the gap, so the lean creeps toward 45 to the side of the turn.
        EXPECT_LT(std::abs(leaner.leans[10]), 15.0f) << c.yawPerStep;
        // In 4 s there are 200 steps of 0.02 s. About 0.98^200, or 1.8 %, of the gap is left by
        // then, which is under 1 degree of 45.
        EXPECT_NEAR(leaner.leans.back(), c.sign * 45.0f, 2.0f) << c.yawPerStep;
    }
}

TEST(LocomotiveTest, RunningStraightRocksToAFreshLeanAndFlipsSidesAfterAQuarterSecond) {
    World world;
    Random::InitState(7);
    TrainRig rig;
    rig.Build(0);
    // A smoothing this large lets the model reach each target in one step.
    auto& leaner = rig.train->gameObject().AddComponent<Leaner>(*rig.locomotive, 0.0f, 1000.0f);
    world.RunFor(0.6);
    ASSERT_EQ(leaner.leans.size(), 30u);
    for (std::size_t i = 0; i < leaner.leans.size(); ++i) {
        // Twelve steps make 0.24 s and thirteen make 0.26 s, so step 13 is the first beyond the
        // quarter second, and the count then starts over.
        const int step = static_cast<int>(i) + 1;  // at 0.02 s × step
        // The side flips at the first step past 0.25 s since the last flip: steps 13 and 26.
        const float side = step < 13 ? 1.0f : (step < 26 ? -1.0f : 1.0f);
        SCOPED_TRACE(step);
        // The drawn lean lies between 10 and 15 degrees; the small margin absorbs rounding on the
        // way through the quaternion and atan2.
        EXPECT_GE(leaner.leans[i] * side, 10.0f - 1e-3f);
        EXPECT_LE(leaner.leans[i] * side, 15.0f + 1e-3f);
    }
    bool varies = false;
    // Compares steps 2 to 12 with step 1. All lie before the first flip, so a difference can come
    // only from the drawn size.
    for (std::size_t i = 1; i < 12; ++i) varies |= std::abs(leaner.leans[i] - leaner.leans[0]) > 0.5f;
    EXPECT_TRUE(varies);  // the lean size is drawn anew every step
}

}  // namespace
}  // namespace petri
