/*
 * Checks what happens to the chain of cars as they join, die, come back or are taken out for good.
 * TrainRig builds a train, the tests add cars or deal damage, and the results are read from the
 * train's list of living cars and its list of destroyed ones. ResetWagons moves cars from the
 * second list back to the first, so the order of deaths decides the order of return. Module
 * timing, colliders, speed and trails are checked as side effects of those moves.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Time.h"
#include "game/enemies/EnemyIndex.h"
#include "game/modules/WagonModule.h"
#include "game/train/TrailsController.h"
#include "tests/engine/core/MathAssert.h"
#include "tests/game/train/TrainRig.h"

namespace petri {
namespace {

using test::Near;
using test::SetField;
using test::TrainRig;

// Notes the game time of its first action.
class FirstAction : public FieldComponent<FirstAction, WagonModule> {
public:
    template <class V>
    void Fields(V& v) {
        WagonModule::Fields(v);
    }
    void Action() override {
        // The field starts at -1, which no game time reaches, so later actions leave the first
        // time in place.
        if (first < 0) first = Time::Seconds();
    }
    float first = -1;
};

// Adds nothing but a distinct type, so the train counts it apart from FirstAction while FirstOf
// can still read its time.
class OtherAction : public FieldComponent<OtherAction, FirstAction> {};

// Gives a car a module in the order the train needs: the component exists, the car points to it,
// and Init has run before the car joins. The index is static, so it outlives this call for as long
// as the module may refer to it.
template <class M>
Wagon& Armed(TrainRig& rig) {
    Wagon& wagon = rig.MakeWagon();
    M& module = wagon.gameObject().AddComponent<M>();
    SetField(wagon, "_wagonModule", static_cast<WagonModule*>(&module));
    static const EnemyIndex none;
    module.Init(none, wagon);
    return wagon;
}

// Call it before the car dies: the train switches off the collider named in this field when it
// brings the car back.
Wagon& WithCollider(Wagon& wagon) {
    auto& box = wagon.gameObject().AddComponent<BoxCollider>();
    box.isTrigger = true;
    SetField(wagon, "_collider", Ref<Collider>(&box));
    return wagon;
}

// The cast is unchecked, so the car must carry a FirstAction or a class derived from it.
float FirstOf(const Wagon& wagon) { return static_cast<const FirstAction*>(wagon.Module())->first; }

TEST(TrainChainTest, EqualModulesJoiningTheTrainAreStaggeredByTheirCount) {
    World world;
    TrainRig rig(1000);
    rig.Build(0);
    rig.Drive();
    std::vector<Wagon*> cars;
    for (int i = 0; i < 3; ++i) {
        cars.push_back(&Armed<FirstAction>(rig));
        rig.train->AddWagon(*cars.back(), -1);
    }
    Wagon& other = Armed<OtherAction>(rig);
    rig.train->AddWagon(other, -1);
    // The last due time is 3.0 + 3 × 0.1 = 3.3, so 3.5 seconds cover it.
    world.RunFor(3.5, 0.02);
    for (int i = 0; i < 3; ++i) {
        // Due times are 3.1, 3.2 and 3.3. An action can run only on a frame, so it may come up to
        // one 0.02 step late; the 1e-4 absorbs float error.
        const float due = 3.0f + 0.1f * static_cast<float>(i + 1);
        EXPECT_GT(FirstOf(*cars[static_cast<std::size_t>(i)]), due - 1e-4f) << i;
        EXPECT_LE(FirstOf(*cars[static_cast<std::size_t>(i)]), due + 0.02f + 1e-4f) << i;
    }
    EXPECT_NEAR(FirstOf(other), 3.1f, 0.021f);  // a class of its own counts from one
}

TEST(TrainChainTest, DeadCarsComeBackBehindTheOthersHealedAndUntouchableForASecond) {
    World world;
    TrainRig rig(1000);
    const auto cars = rig.Build(3);
    for (Wagon* car : cars) WithCollider(*car);
    rig.Drive();
    world.RunFor(1.0, 0.02);
    // The second car dies before the first, so the expected order can't be mistaken for the order
    // in the train.
    cars[1]->TakeDamage(500);
    cars[0]->TakeDamage(500);
    cars[2]->TakeDamage(30);
    EXPECT_EQ(rig.train->Wagons().size(), 2u);
    EXPECT_EQ(rig.train->DestroyedWagons(), (std::vector<Wagon*>{cars[1], cars[0]}));
    rig.train->ResetWagons();
    // The survivor moves up behind the locomotive, and the revived cars follow in the order they
    // died.
    EXPECT_EQ(rig.train->Wagons(), (std::vector<Wagon*>{rig.locomotive, cars[2], cars[1], cars[0]}));
    EXPECT_TRUE(rig.train->DestroyedWagons().empty());
    for (Wagon* car : cars) {
        EXPECT_EQ(car->Health(), car->MaxHealth());
        EXPECT_TRUE(car->gameObject().ActiveSelf());
    }
    EXPECT_FALSE(cars[0]->Collider()->Enabled());
    EXPECT_FALSE(cars[1]->Collider()->Enabled());
    // The damaged car never left the train, so it is healed but keeps its collider on.
    EXPECT_TRUE(cars[2]->Collider()->Enabled());
    // 0.9 seconds is still inside the untouchable second, and another 0.2 makes 1.1, just past it.
    world.RunFor(0.9, 0.02);
    EXPECT_FALSE(cars[0]->Collider()->Enabled());
    world.RunFor(0.2, 0.02);
    EXPECT_TRUE(cars[0]->Collider()->Enabled());
    EXPECT_TRUE(cars[1]->Collider()->Enabled());
}

TEST(TrainChainTest, ADeadLocomotiveIsHeldTheTrainStopsAndTheSpeedValueRises) {
    World world;
    TrainRig rig(1000);
    rig.Build(2);
    const float target = rig.train->CurrentSpeed();
    rig.locomotive->TakeDamage(1000);
    EXPECT_EQ(rig.train->DestroyedWagons(), (std::vector<Wagon*>{rig.locomotive}));
    EXPECT_EQ(rig.train->FirstWagonTransform(), nullptr);
    // Each car in the train costs 0.2 of speed, and a death gives it back, even when the car that
    // dies is the locomotive.
    EXPECT_FLOAT_EQ(rig.train->CurrentSpeed(), target + 0.2f);
    EXPECT_FLOAT_EQ(rig.locomotive->MovementSpeed(), target + 0.2f);
    const Vec3 where = rig.train->Wagons()[0]->transform().Position();
    // Slot 0 now holds the former first car. Move must not take it for a head and drive it on.
    rig.train->Move();
    EXPECT_TRUE(Near(rig.train->Wagons()[0]->transform().Position(), where));
}

TEST(TrainChainTest, TrailsGrowWithEveryJoinAndShrinkWithEveryDeath) {
    World world;
    TrainRig rig(1000);
    rig.Build(0);
    auto& trail = GameObject::Create("Trail", &rig.locomotive->transform()).AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    TrailsController* trails = nullptr;
    {
        World::BuildBatch batch(world);
        trails = &rig.locomotive->gameObject().AddComponent<TrailsController>();
        SetField(*trails, "_trailRenderers", std::vector<Ref<TrailRenderer>>{&trail});
    }
    SetField(*rig.locomotive, "_trailsController", trails);
    std::vector<Wagon*> cars;
    for (int i = 0; i < 3; ++i) {
        cars.push_back(&rig.MakeWagon());
        rig.train->AddWagon(*cars.back(), -1);
    }
    // 0.5 at the start plus three joins of 0.5 each.
    EXPECT_FLOAT_EQ(trail.time, 2.0f);
    cars[1]->TakeDamage(1000);
    EXPECT_FLOAT_EQ(trail.time, 1.5f);
    rig.locomotive->TakeDamage(1000);
    EXPECT_FLOAT_EQ(trail.time, 1.0f);
    rig.train->ResetWagons();
    // Two cars were dead, so the reset counts as two joins: 1.0 + 2 × 0.5 = 2.0.
    EXPECT_FLOAT_EQ(trail.time, 2.0f);
}

TEST(TrainChainTest, ACarTakenOutForGoodNeverComesBack) {
    World world;
    TrainRig rig(1000);
    const auto cars = rig.Build(2);
    // Unlike a death, this leaves no entry among the destroyed cars, which is why the reset has
    // nothing to bring back.
    rig.train->RemoveWagonCompletely(*cars[0]);
    EXPECT_FALSE(cars[0]->gameObject().ActiveSelf());
    EXPECT_TRUE(rig.train->DestroyedWagons().empty());
    rig.train->ResetWagons();
    EXPECT_EQ(rig.train->Wagons(), (std::vector<Wagon*>{rig.locomotive, cars[1]}));
}

}  // namespace
}  // namespace petri
