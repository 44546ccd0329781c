/*
 * Checks that listeners can limit the phases and layers they hear, and that physics leaves out
 * pairs which neither side wants. Most tests start from two overlapping germs that are deaf to
 * each other, then change the hearing, the layer or the global switch and see which phase the pair
 * starts with. The rule they pin down is that a pair already touching at the last step goes on
 * with a stay once a listener's hearing grows, while a pair that was apart or new starts with an
 * enter.
 */
#include <gtest/gtest.h>

#include "PhysicsTestWorld.h"

namespace petri {
namespace {

using test::ContactRecorder;
using test::MakeSphere;
using test::Step;
using Log = std::vector<std::string>;

constexpr int kEnemyLayer = 8;
constexpr int kWagonLayer = 10;

// A recorder that says what it hears.
class PickyRecorder : public ContactRecorder {
public:
    using ContactRecorder::ContactRecorder;
    // Reads a public field, so a test can change it at any time. Once steps have run, a change is
    // followed by Physics::HearingChanged.
    ContactHearing Hearing() const override { return hearing; }
    ContactHearing hearing;
};

// Two kinematic germs on the enemy layer, overlapping; each hears only wagons.
struct TwoGerms {
    explicit TwoGerms(Log& log) {
        // The centres are 0.6 apart and the radii add up to 1, so the germs overlap by 0.4.
        for (auto [name, x] : {std::pair{"a", 0.0f}, std::pair{"b", 0.6f}}) {
            SphereCollider& sphere = MakeSphere(name, {x, 0, 0}, 0.5f, true, kEnemyLayer);
            sphere.gameObject().AddComponent<Rigidbody>().isKinematic = true;
            PickyRecorder& ear = sphere.gameObject().AddComponent<PickyRecorder>(&log);
            ear.hearing = {kTriggerPhases, LayerBit(kWagonLayer)};
            (ears.empty() ? a : b) = &ear;
            // Must follow the assignment above, which takes an empty list to mean the first germ.
            ears.push_back(&ear);
        }
    }
    PickyRecorder* a = nullptr;
    PickyRecorder* b = nullptr;
    std::vector<PickyRecorder*> ears;
};

TEST(ContactHearingTest, APairNoSideHearsNeverReachesThePairCacheOrTheNarrowphase) {
    World world;
    Log log;
    TwoGerms germs(log);
    Step(world, 3);
    EXPECT_TRUE(log.empty());
    // The empty log alone would also fit a pair found and then silenced. The counters show that it
    // was not even kept.
    EXPECT_EQ(Physics::Current().LastStep().manifolds, 0);
    EXPECT_EQ(Physics::Current().LastStep().pairs, 0);
}

TEST(ContactHearingTest, WithoutSkippingEveryListenerIsToldEverything) {
    World world;
    Physics::SkipUnheardContacts(false);
    Log log;
    TwoGerms germs(log);
    Step(world);
    // Both are told although their layer mask leaves out the enemy layer: with skipping off, the
    // hearing is not applied.
    EXPECT_EQ(log, (Log{"a.TriggerEnter:b", "b.TriggerEnter:a"}));
    EXPECT_EQ(Physics::Current().LastStep().pairs, 1);
    EXPECT_EQ(Physics::Current().LastStep().manifolds, 1);
}

TEST(ContactHearingTest, TurningSkippingOffFindsThePairsNoSideHears) {
    World world;
    Log log;
    TwoGerms germs(log);
    Step(world);
    // Neither germ moves, so the pair left out in the first step has to be searched for again
    // because of the switch alone.
    Physics::SkipUnheardContacts(false);
    Step(world);
    EXPECT_EQ(log, (Log{"a.TriggerEnter:b", "b.TriggerEnter:a"}));
}

TEST(ContactHearingTest, AColliderMovedOntoAHeardLayerIsHeard) {
    World world;
    Log log;
    TwoGerms germs(log);
    Step(world);
    // Now b matches what a hears, while a stays on the enemy layer and b still hears nothing.
    // Changing the layer needs no HearingChanged call.
    germs.b->gameObject().SetLayer(kWagonLayer);
    Step(world);
    EXPECT_EQ(log, (Log{"a.TriggerEnter:b"}));
}

TEST(ContactHearingTest, APairHeardWhileAlreadyTouchingGoesOnWithAStay) {
    World world;
    Log log;
    TwoGerms germs(log);
    Step(world, 2);
    // The default hearing takes in the enemy layer, so a now hears b, but b still does not hear a.
    germs.a->hearing = {};
    Physics::HearingChanged(germs.a->gameObject());
    Step(world);
    // The germs touched in the earlier steps, though nobody was told, so a begins with a stay and
    // gets no enter.
    EXPECT_EQ(log, (Log{"a.TriggerStay:b"}));
    germs.b->gameObject().transform().SetPosition({5, 0, 0});
    Step(world);
    EXPECT_EQ(log, (Log{"a.TriggerStay:b", "a.TriggerExit:b"}));
}

TEST(ContactHearingTest, APairHeardBeforeItTouchesStartsWithAnEnter) {
    World world;
    Log log;
    TwoGerms germs(log);
    // Parted before the first step, so the last step knows no contact between them and the later
    // meeting is an enter.
    germs.b->gameObject().transform().SetPosition({5, 0, 0});
    Step(world);
    germs.a->hearing = {};
    Physics::HearingChanged(germs.a->gameObject());
    germs.b->gameObject().transform().SetPosition({0.6f, 0, 0});
    Step(world);
    EXPECT_EQ(log, (Log{"a.TriggerEnter:b"}));
}

TEST(ContactHearingTest, AColliderNewSinceTheLastStepStartsWithAnEnterHoweverItsHearingGrew) {
    World world;
    Log log;
    TwoGerms germs(log);
    Step(world);
    // It touches a, 0.6 away, but not b, which is 1.2 away with radii adding up to 1.
    SphereCollider& late = MakeSphere("c", {-0.6f, 0, 0}, 0.5f, true, kEnemyLayer);
    late.gameObject().AddComponent<Rigidbody>().isKinematic = true;
    RaycastHit hit;
    Physics::Raycast({0, 5, 0}, Vec3::Down(), hit);  // brings the new collider into the world's poses
    // The hearing grows from no listener to the default one. The collider already has a pose but
    // was in no step yet, so a stay would be wrong here.
    late.gameObject().AddComponent<PickyRecorder>(&log);
    Step(world);
    EXPECT_EQ(log, (Log{"c.TriggerEnter:a"}));
}

TEST(ContactHearingTest, OnlyTheHeardPhasesAreCalled) {
    World world;
    Log log;
    TwoGerms germs(log);
    // The layer mask is left at its default, so the germs hear each other and only the phases are
    // limited.
    for (PickyRecorder* ear : germs.ears) ear->hearing = {kTriggerEnter | kTriggerExit};
    // The second and third steps would be stays, which go untold.
    Step(world, 3);
    germs.b->gameObject().transform().SetPosition({5, 0, 0});
    Step(world);
    EXPECT_EQ(log, (Log{"a.TriggerEnter:b", "b.TriggerEnter:a", "a.TriggerExit:b", "b.TriggerExit:a"}));
}

}  // namespace
}  // namespace petri
