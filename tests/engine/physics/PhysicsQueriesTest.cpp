/*
 * Checks the ray, overlap and sweep queries of Physics against small scenes at round coordinates,
 * so that the expected distances can be worked out by hand. Each test first puts a World on the
 * stack, and the objects made after it join the scene without being handed that World. Some scenes
 * are stepped before the query and others are not, because the moment at which a query notices a
 * new or moved collider is itself under test. Where identity matters, results are compared by
 * collider address, which ties a hit to the exact object the test made.
 */
#include <gtest/gtest.h>

#include "PhysicsTestWorld.h"
#include "support/CaseName.h"

namespace petri {
namespace {

using test::MakeBox;
using test::MakeSphere;
using test::Step;

// Masks carry one bit per layer number, so this selects layer 8 alone, the layer given to the
// enemy spheres as their last builder argument.
constexpr int kEnemyMask = 1 << 8;

TEST(PhysicsQueriesTest, RaycastOnTheEnemyLayerStopsAtTheFirstEnemyAndSkipsOtherLayers) {
    World world;
    // The crate spans z from 1.5 to 2.5 on layer 0, between the origin and both enemies, so the
    // masked ray has to pass through it.
    BoxCollider& crate = MakeBox("crate", {0, 0, 2}, {1, 1, 1});
    SphereCollider& nearEnemy = MakeSphere("near", {0, 0, 5}, 0.5f, false, 8);
    SphereCollider& farEnemy = MakeSphere("far", {0, 0, 8}, 0.5f, false, 8);
    Step(world);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Mathf::Infinity, kEnemyMask));
    EXPECT_EQ(hit.collider, &nearEnemy);
    // The sphere's near surface lies at its centre minus its radius, 5 - 0.5 = 4.5, and the normal
    // there points back against the ray.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_TRUE(Vec3::Approximately(hit.point, {0, 0, 4.5f}, 1e-3f));
    EXPECT_TRUE(Vec3::Approximately(hit.normal, {0, 0, -1}, 1e-3f));
    EXPECT_EQ(hit.transform(), &nearEnemy.transform());

    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &crate) << "every layer by default";
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);

    // The nearest enemy surface, at 4.5, lies beyond the limit of 4. The check after it shows that
    // a miss clears the collider the previous call had left in hit.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.0f, kEnemyMask));
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, hit));
    // A zero direction and a zero length both count as a miss.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vec3::Zero(), hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 0.0f));
    ASSERT_TRUE(Physics::Raycast({0, 0, 2}, {0, 0, 1}, hit, Mathf::Infinity));
    EXPECT_EQ(hit.collider, &nearEnemy) << "a ray starting inside the crate does not hit it";

    // The hits are read by index, so nearest-first order is part of the expectation. The far one
    // is met at 8 - 0.5 = 7.5.
    const auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, Mathf::Infinity, kEnemyMask);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, &nearEnemy);
    EXPECT_EQ(all[1].collider, &farEnemy);
    EXPECT_NEAR(all[1].distance, 7.5f, 1e-3f);
}

TEST(PhysicsQueriesTest, RaycastHitsTriggersUnlessAskedNotTo) {
    World world;
    // The zone's surface is met at 3 - 1 = 2 and the wall's at 6 - 0.5 = 5.5, so the trigger hides
    // the wall until the query is told to ignore triggers.
    MakeSphere("zone", {0, 0, 3}, 1, true);
    BoxCollider& wall = MakeBox("wall", {0, 0, 6}, {4, 4, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_TRUE(hit.collider->isTrigger);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Mathf::Infinity, kAllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, &wall);
}

// The collider sits on the child and the body on its parent: hit.collider keeps naming the child,
// while hit.transform() goes to the object with the Rigidbody. Without a body, as in the first
// test, it is the collider's own transform.
TEST(PhysicsQueriesTest, AHitOnAChildColliderNamesItsRigidbodysTransform) {
    World world;
    GameObject& car = GameObject::Create("car");
    car.AddComponent<Rigidbody>();
    GameObject& hull = GameObject::Create("hull", &car.transform());
    hull.transform().SetLocalPosition({0, 0, 4});
    hull.AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(&hit.collider->gameObject(), &hull);
    EXPECT_EQ(hit.transform(), &car.transform());
}

TEST(PhysicsQueriesTest, CollidersCreatedThisFrameAreFoundBeforeAnyStep) {
    World world;
    SphereCollider& made = MakeSphere("made", {0, 0, 0});
    made.transform().SetPosition({10, 0, 0});  // placed after it joined the world
    // With no step since the sphere was made, the query has to use its present position. The
    // second query makes sure that no shape stayed behind at the origin, where the sphere was
    // created.
    const auto found = Physics::OverlapSphere({10, 0, 0}, 0.1f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], &made);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.1f).empty());
}

TEST(PhysicsQueriesTest, QueriesSeeMovesAtTheNextStepOrAfterSyncTransforms) {
    World world;
    SphereCollider& ball = MakeSphere("ball", {0, 0, 0});
    Step(world);
    // Unlike a collider that has not been stepped yet, this one already has a pose from a step,
    // and changing its transform alone does not alter what queries see.
    ball.transform().SetPosition({5, 0, 0});
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f).size(), 1u) << "the last step's pose";
    Physics::SyncTransforms();
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.1f).empty());
    EXPECT_EQ(Physics::OverlapSphere({5, 0, 0}, 0.1f).size(), 1u);
}

TEST(PhysicsQueriesTest, OverlapSphereFindsSolidsAndTriggersOnTheMaskedLayers) {
    World world;
    // The pickup spans x from 0.7 to 1.7 and the enemy z from 0.7 to 1.7, so both reach into the
    // query of radius 1 although their centres lie outside it.
    BoxCollider& pickup = MakeBox("pickup", {1.2f, 0, 0}, {1, 1, 1}, true, 11);
    SphereCollider& enemy = MakeSphere("enemy", {0, 0, 1.2f}, 0.5f, false, 8);
    MakeSphere("far", {0, 0, 5});
    SphereCollider& inside = MakeSphere("inside", {0, 0, 0}, 0.1f);  // wholly within the query

    const auto all = Physics::OverlapSphere({0, 0, 0}, 1.0f);
    EXPECT_EQ(all.size(), 3u);
    // Overlap results are searched rather than indexed, so the test does not depend on their
    // order.
    for (Collider* c : {static_cast<Collider*>(&pickup), static_cast<Collider*>(&enemy), static_cast<Collider*>(&inside)})
        EXPECT_NE(std::find(all.begin(), all.end(), c), all.end()) << c->gameObject().Name();

    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f, kEnemyMask), std::vector<Collider*>{&enemy});
    const auto solids = Physics::OverlapSphere({0, 0, 0}, 1.0f, kAllLayers, QueryTriggerInteraction::Ignore);
    EXPECT_EQ(solids.size(), 2u);
    EXPECT_EQ(std::find(solids.begin(), solids.end(), &pickup), solids.end());
}

TEST(PhysicsQueriesTest, CapsuleCastAllReturnsEveryHitAlongTheSweepNearestFirst) {
    World world;
    // The sweep meets a sphere when the centres are 0.5 + 0.5 = 1 apart along z. This one is only
    // 0.6 away, so it overlaps from the start and is reported at distance 0 with a normal against
    // the sweep. The next three have heights between the capsule's end points and are met at 3 - 1
    // = 2, 6 - 1 = 5 and 9 - 1 = 8. The one aside is 3 away in x and is never touched.
    SphereCollider& atStart = MakeSphere("start", {0, 1, 0.6f});
    SphereCollider& first = MakeSphere("first", {0, 1, 3});
    SphereCollider& second = MakeSphere("second", {0, 0.2f, 6});
    SphereCollider& third = MakeSphere("third", {0, 1.8f, 9});
    MakeSphere("aside", {3, 1, 6});
    MakeSphere("behind", {0, 1, -3});

    // A bullet-like capsule standing from the floor to y = 2, swept forward.
    const auto hits = Physics::CapsuleCastAll({0, 0, 0}, {0, 2, 0}, 0.5f, {0, 0, 1});
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].collider, &atStart);
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_TRUE(Vec3::Approximately(hits[0].normal, {0, 0, -1}));
    EXPECT_EQ(hits[1].collider, &first);
    EXPECT_NEAR(hits[1].distance, 2.0f, 0.02f);
    EXPECT_TRUE(Vec3::Approximately(hits[1].normal, {0, 0, -1}, 0.02f));
    EXPECT_EQ(hits[2].collider, &second);
    EXPECT_NEAR(hits[2].distance, 5.0f, 0.02f);
    EXPECT_EQ(hits[3].collider, &third);
    EXPECT_NEAR(hits[3].distance, 8.0f, 0.02f);

    // A limit of 5.5 keeps the hits at 0, 2 and 5 and drops the one at 8.
    EXPECT_EQ(Physics::CapsuleCastAll({0, 0, 0}, {0, 2, 0}, 0.5f, {0, 0, 1}, 5.5f).size(), 3u);
}

TEST(PhysicsQueriesTest, ScaleSizesTheShapes) {
    World world;
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& ball = GameObject::Create("ball", &parent.transform());
    ball.transform().SetLocalScale({1, 2, 1});
    ball.AddComponent<SphereCollider>();  // radius 0.5 * max(2, 4, 2) = 2
    // The two probes bracket the surface at x = 2. Scaling by the x axis alone would give a radius
    // of 1, and the first probe would find nothing.
    EXPECT_EQ(Physics::OverlapSphere({1.9f, 0, 0}, 0.01f).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere({2.1f, 0, 0}, 0.01f).empty());
}

struct CapsuleCase {
    const char* name;
    // Counts the axes x, y and z as 0, 1 and 2.
    int direction;
    float reachAlongX;  // where a ray coming down the x axis meets it
};

class CapsuleDirectionTest : public testing::TestWithParam<CapsuleCase> {};

TEST_P(CapsuleDirectionTest, TheCapsuleLiesAlongItsDirection) {
    World world;
    GameObject& go = GameObject::Create("capsule");
    auto& capsule = go.AddComponent<CapsuleCollider>();
    capsule.radius = 0.5f;
    // The height includes the round ends, so a capsule along x reaches 4 / 2 = 2. Along y or z it
    // turns its side to the ray, which meets it at the radius, 0.5.
    capsule.height = 4;
    capsule.direction = GetParam().direction;
    capsule.center = {0, 0, 0};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 0, 0}, {-1, 0, 0}, hit));
    EXPECT_NEAR(hit.point.x, GetParam().reachAlongX, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Axes, CapsuleDirectionTest,
                         testing::Values(CapsuleCase{"AlongX", 0, 2.0f}, CapsuleCase{"AlongY", 1, 0.5f},
                                         CapsuleCase{"AlongZ", 2, 0.5f}),
                         test::CaseName());

TEST(PhysicsQueriesTest, ColliderCentreIsOffsetInTheTransformsSpace) {
    World world;
    GameObject& go = GameObject::Create("turned");
    go.transform().SetPosition({0, 0, 5});
    go.transform().SetEulerAngles({0, 90, 0});  // local forward becomes world right
    auto& box = go.AddComponent<BoxCollider>();
    // The yaw of 90 degrees turns the local offset (0, 0, 2) into (2, 0, 0), and adding the
    // object's position gives (2, 0, 5). The second query shows that nothing is left at the
    // object's own position.
    box.center = {0, 0, 2};
    EXPECT_EQ(Physics::OverlapSphere({2, 0, 5}, 0.1f).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 5}, 0.1f).empty());
}

}  // namespace
}  // namespace petri
