/*
 * Checks which objects are told about contacts, in which order and at which step, for triggers and
 * solid colliders. Each test places colliders with the helpers, lets Step run the physics, and
 * compares the lines that ContactRecorder components wrote to a shared log, in the form
 * "receiver.Phase:other". A collider without a recorder leaves no lines of its own, though its
 * partner may still name it. The log gathers lines across steps, so tests clear it where they want
 * to see one step alone. Changes made between steps show up in the log at the next Step.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsTestWorld.h"
#include "support/CaseName.h"

namespace petri {
namespace {

using test::ContactRecorder;
using test::MakeBox;
using test::MakeSphere;
using test::Step;
using Log = std::vector<std::string>;

// Pairs that start touching in the same step come in the broadphase's order; compare as sets.
Log Sorted(Log log) {
    // Sorting keeps duplicates, so a line told twice must also be expected twice.
    std::sort(log.begin(), log.end());
    return log;
}

constexpr int kEnemyLayer = 8;

// A wagon-like car: a rigidbody with a box trigger.
BoxCollider& MakeWagon(const char* name, Vec3 at, Log& log) {
    // A box 2 wide reaches 1 to either side of its centre, which the distances in the tests build
    // on.
    BoxCollider& box = MakeBox(name, at, {2, 1, 2}, true);
    // Kinematic, so contacts and gravity do not move the wagon, yet it supplies the rigidbody a
    // pair needs.
    box.gameObject().AddComponent<Rigidbody>().isKinematic = true;
    box.gameObject().AddComponent<ContactRecorder>(&log);
    return box;
}

SphereCollider& MakeEnemy(const char* name, Vec3 at, Log& log) {
    // The enemy has no rigidbody of its own; its pairs count because the wagon has one.
    SphereCollider& sphere = MakeSphere(name, at, 0.5f, false, kEnemyLayer);
    sphere.gameObject().AddComponent<ContactRecorder>(&log);
    return sphere;
}

TEST(ContactEventsTest, EnemyPassingThroughAWagonEntersStaysAndExitsInOrder) {
    Log log;
    World world;
    MakeWagon("wagon", {0, 0, 0}, log);
    Transform& enemy = MakeEnemy("enemy", {-3, 0, 0}, log).transform();

    std::vector<Log> perStep;
    // Box and sphere touch while |x| is below 1 + 0.5 = 1.5. The seven steps thus give nothing at
    // -3 and -2, enter at -1, stay at 0 and 1, exit at 2 and nothing at 3.
    for (float x = -3; x <= 3; x += 1) {
        enemy.SetPosition({x, 0, 0});
        Step(world);
        // Hands over this step's lines and leaves the log empty for the next one.
        perStep.push_back(std::exchange(log, {}));
    }
    const Log none;
    const Log enter{"wagon.TriggerEnter:enemy", "enemy.TriggerEnter:wagon"};
    const Log stay{"wagon.TriggerStay:enemy", "enemy.TriggerStay:wagon"};
    const Log exit{"wagon.TriggerExit:enemy", "enemy.TriggerExit:wagon"};
    EXPECT_EQ(perStep, (std::vector<Log>{none, none, enter, stay, stay, exit, none}));
}

TEST(ContactEventsTest, WallContactNormalPointsFromTheOtherColliderToTheReceiver) {
    Log log;
    World world;
    BoxCollider& wall = MakeBox("wall", {5, 0, 0}, {1, 4, 10});  // face at x = 4.5
    auto& wallEar = wall.gameObject().AddComponent<ContactRecorder>(&log);
    SphereCollider& ball = MakeSphere("ball", {3.9f, 0, 0});
    ball.gameObject().AddComponent<Rigidbody>();
    auto& ballEar = ball.gameObject().AddComponent<ContactRecorder>(&log);
    Step(world);
    // At x = 3.9 the ball's edge is at 4.4, which leaves a gap of 0.1. Being close must not count
    // as touching.
    EXPECT_TRUE(log.empty());

    ball.transform().SetPosition({4.2f, 0, 0});  // 0.2 into the wall
    Step(world);
    EXPECT_EQ(log, (Log{"wall.CollisionEnter:ball", "ball.CollisionEnter:wall"}));
    ASSERT_EQ(ballEar.collisions.size(), 1u);
    // Refers into a vector that grows as contacts are told, so it is used only before the next
    // Step.
    const Collision& hit = ballEar.collisions[0];
    EXPECT_EQ(hit.collider, &wall);
    EXPECT_EQ(hit.gameObject, &wall.gameObject());
    ASSERT_FALSE(hit.contacts.empty());
    // For the ball the other collider is the wall on its right, so the normal points left. The
    // wall's own record below has it the other way round.
    EXPECT_TRUE(Vec3::Approximately(hit.contacts[0].normal, {-1, 0, 0}, 1e-3f));
    // The ball's edge at 4.7 lies 0.2 behind the face at 4.5. The point is midway at 4.6, and the
    // separation is negative because they overlap.
    EXPECT_NEAR(hit.contacts[0].point.x, 4.6f, 0.05f);
    EXPECT_NEAR(hit.contacts[0].separation, -0.2f, 0.02f);
    ASSERT_EQ(wallEar.collisions.size(), 1u);
    EXPECT_EQ(wallEar.collisions[0].collider, &ball);
    EXPECT_TRUE(Vec3::Approximately(wallEar.collisions[0].contacts[0].normal, {1, 0, 0}, 1e-3f));

    log.clear();
    Step(world);
    EXPECT_EQ(log, (Log{"wall.CollisionStay:ball", "ball.CollisionStay:wall"}));
    log.clear();
    ball.transform().SetPosition({3, 0, 0});
    Step(world);
    EXPECT_EQ(log, (Log{"wall.CollisionExit:ball", "ball.CollisionExit:wall"}));
    // An exit still names the other collider's object but has no contact points, so receivers must
    // not read contacts[0] there.
    EXPECT_TRUE(ballEar.collisions.back().contacts.empty());
}

TEST(ContactEventsTest, APairNeedsARigidbodyAndPartsOfOneBodyNeverTouch) {
    Log log;
    World world;
    SphereCollider& a = MakeSphere("a", {0, 0, 0}, 1, true);
    SphereCollider& b = MakeSphere("b", {0.5f, 0, 0}, 1, true);
    a.gameObject().AddComponent<ContactRecorder>(&log);
    b.gameObject().AddComponent<ContactRecorder>(&log);
    Step(world);
    EXPECT_TRUE(log.empty()) << "neither has a rigidbody";

    // A second collider below a's rigidbody overlaps a but is part of the same body.
    a.gameObject().AddComponent<Rigidbody>();
    GameObject& part = GameObject::Create("part", &a.transform());
    part.AddComponent<SphereCollider>().isTrigger = true;
    part.AddComponent<ContactRecorder>(&log);
    Step(world);
    // The spheres overlapped during the first step too, but the pair counts from when a rigidbody
    // is there and so opens with an enter.
    EXPECT_EQ(Sorted(log), Sorted({"a.TriggerEnter:b", "b.TriggerEnter:a", "b.TriggerEnter:part", "part.TriggerEnter:b",
                                   "a.TriggerEnter:b"}))
        << "the part's contact is told to its rigidbody's object too; a and part never meet";
}

TEST(ContactEventsTest, ListenersHearContactsWhileDisabledButNotWhileInactive) {
    Log log;
    World world;
    MakeWagon("wagon", {0, 0, 0}, log);
    SphereCollider& enemy = MakeEnemy("enemy", {0, 0, 0}, log);
    // This disables the recorder alone. The collider stays active, so the contact exists and both
    // sides are told.
    enemy.gameObject().GetComponent<ContactRecorder>()->SetEnabled(false);
    Step(world);
    EXPECT_EQ(log, (Log{"wagon.TriggerEnter:enemy", "enemy.TriggerEnter:wagon"}));
}

struct LeaveCase {
    const char* name;
    std::function<void(SphereCollider&)> leave;
    // The exact lines, in order, of the two steps after leaving.
    Log heard;
};

class LeavingTest : public testing::TestWithParam<LeaveCase> {};

TEST_P(LeavingTest, ALeavingColliderEndsItsContactsAtTheNextStep) {
    Log log;
    World world;
    MakeWagon("wagon", {0, 0, 0}, log);
    SphereCollider& enemy = MakeEnemy("enemy", {0, 0, 0}, log);
    Step(world);
    log.clear();
    GetParam().leave(enemy);
    // The second step shows that an exit is not repeated, and that a collider which came back goes
    // on with a stay.
    Step(world, 2);
    EXPECT_EQ(log, GetParam().heard);
}

// Who hears the exit depends on how the enemy left. With its collider disabled, its recorder still
// hears; with its object inactive, the wagon alone does; once it is destroyed, not even the wagon
// is told. Switching off and on between steps does not pass unnoticed: the old contact exits and a
// new one enters in the same step.
INSTANTIATE_TEST_SUITE_P(
    Leaving, LeavingTest,
    testing::Values(LeaveCase{"DisabledCollider", [](SphereCollider& c) { c.SetEnabled(false); },
                              {"wagon.TriggerExit:enemy", "enemy.TriggerExit:wagon"}},
                    LeaveCase{"InactiveObject", [](SphereCollider& c) { c.gameObject().SetActive(false); },
                              {"wagon.TriggerExit:enemy"}},
                    LeaveCase{"DestroyedObject", [](SphereCollider& c) { Destroy(c.gameObject()); }, {}},
                    LeaveCase{"BackInTheSameFrame",
                              [](SphereCollider& c) {
                                  c.gameObject().SetActive(false);
                                  c.gameObject().SetActive(true);
                              },
                              {"wagon.TriggerExit:enemy", "enemy.TriggerExit:wagon", "wagon.TriggerEnter:enemy",
                               "enemy.TriggerEnter:wagon",
                               "wagon.TriggerStay:enemy", "enemy.TriggerStay:wagon"}}),
    test::CaseName());

TEST(ContactEventsTest, DestroyingAnObjectInsideTriggerEnterIsSafe) {
    Log log;
    World world;
    MakeWagon("wagon1", {0, 0, 0}, log);
    MakeWagon("wagon2", {2.5f, 0, 0}, log);
    // The wagons cover x from -1 to 1 and from 1.5 to 3.5, the coin from 0.75 to 1.75, so it
    // reaches 0.25 into each.
    SphereCollider& coin = MakeSphere("coin", {1.25f, 0, 0}, 0.5f, true, 11);  // touches both
    auto& ear = coin.gameObject().AddComponent<ContactRecorder>(&log);
    // The callback destroys the object that owns it, while the contact with the second wagon may
    // still be waiting to be told.
    ear.onTriggerEnter = [&ear](Collider&) { Destroy(ear.gameObject()); };
    Step(world);
    // Destruction waits for the end of the frame, so the whole step is told.
    EXPECT_EQ(Sorted(log), Sorted({"wagon1.TriggerEnter:coin", "coin.TriggerEnter:wagon1", "wagon2.TriggerEnter:coin",
                                   "coin.TriggerEnter:wagon2"}));
    log.clear();
    // The wagons hear no exit for a destroyed partner, as in the DestroyedObject case above.
    Step(world, 3);
    EXPECT_TRUE(log.empty());
}

TEST(ContactEventsTest, AColliderDeactivatedByACallbackIsNotToldAgainThatStep) {
    Log log;
    World world;
    MakeWagon("wagon1", {0, 0, 0}, log);
    MakeWagon("wagon2", {2.5f, 0, 0}, log);
    SphereCollider& coin = MakeSphere("coin", {1.25f, 0, 0}, 0.5f, true, 11);  // touches both
    auto& ear = coin.gameObject().AddComponent<ContactRecorder>(&log);
    std::string taker;
    ear.onTriggerEnter = [&ear, &taker](Collider& wagon) {
        // Either wagon may come first, so the expected lines are built from the one that did.
        taker = wagon.gameObject().Name();
        ear.gameObject().SetActive(false);  // back to the pool
    };
    Step(world);
    ASSERT_FALSE(taker.empty());
    // The wagon is told before the coin, so both lines of the first contact are there. The pair
    // with the other wagon must then be dropped, although both were found in the same step.
    EXPECT_EQ(log, (Log{taker + ".TriggerEnter:coin", "coin.TriggerEnter:" + taker})) << "taken once";
    log.clear();
    Step(world);
    // The inactive coin hears nothing, and the other wagon gets no exit because it was not told of
    // an enter.
    EXPECT_EQ(log, (Log{taker + ".TriggerExit:coin"}));
}

TEST(ContactEventsTest, ResizingAColliderChangesItsContacts) {
    Log log;
    World world;
    MakeWagon("wagon", {0, 0, 0}, log);
    SphereCollider& bomb = MakeSphere("bomb", {3, 0, 0}, 0.5f, true);
    Step(world);
    EXPECT_TRUE(log.empty());
    // The bomb's centre is 2 away from the wagon's side at x = 1. Radius 0.5 falls short, 2.5
    // reaches it.
    bomb.radius = 2.5f;
    Step(world);
    EXPECT_EQ(log, (Log{"wagon.TriggerEnter:bomb"}));
    log.clear();
    bomb.radius = 0.5f;
    // The radius in the world is 0.5 * 6 = 3, which still reaches the wagon. Both changes come
    // between two steps, so the contact goes on with a stay.
    bomb.transform().SetLocalScale({6, 6, 6});  // scale sizes it just the same
    Step(world);
    EXPECT_EQ(log, (Log{"wagon.TriggerStay:bomb"}));
}

TEST(ContactEventsTest, MovingAParentCarriesTheCollidersBelowIt) {
    Log log;
    World world;
    MakeWagon("wagon", {0, 0, 0}, log);
    GameObject& carrier = GameObject::Create("carrier");
    carrier.transform().SetPosition({4, 0, 0});
    SphereCollider& bomb = MakeSphere("bomb", {0, 0, 0}, 0.5f, true);
    // The bomb keeps its place in the world, x = 0, and so sits at -4 relative to the carrier.
    // From here on only the carrier is moved.
    bomb.transform().SetParent(&carrier.transform());
    Step(world);
    carrier.transform().SetLocalRotation(Quat::Euler({0, 180, 0}));  // swings the bomb to x = 8
    Step(world);
    // After the half turn the bomb is at +4 relative to the carrier, and -4 + 4 = 0.
    carrier.transform().SetPosition({-4, 0, 0});  // and back onto the wagon
    Step(world);
    EXPECT_EQ(log, (Log{"wagon.TriggerEnter:bomb", "wagon.TriggerExit:bomb", "wagon.TriggerEnter:bomb"}));
}

TEST(ContactEventsTest, ATriggerPairAndASolidPairAreToldApart) {
    Log log;
    World world;
    SphereCollider& body = MakeSphere("body", {0, 0, 0});
    body.gameObject().AddComponent<Rigidbody>();
    body.gameObject().AddComponent<ContactRecorder>(&log);
    SphereCollider& other = MakeSphere("other", {0.5f, 0, 0});
    Step(world);
    EXPECT_EQ(log, (Log{"body.CollisionEnter:other"}));
    log.clear();
    other.isTrigger = true;
    Step(world);
    // The pair changes kind within one step: the solid contact ends before the trigger contact
    // begins.
    EXPECT_EQ(log, (Log{"body.CollisionExit:other", "body.TriggerEnter:other"}));
}

}  // namespace
}  // namespace petri
