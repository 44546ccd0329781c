/*
 * Pins down the geometry of ArenaBorders: how two corner markers become a rectangle on the x and z
 * axes, when that rectangle is cached, and which way leads inward from an edge or corner. Edges
 * come from the cached rectangle, while the corner test reads the markers where they are now. The
 * order of moving a marker and first calling Borders therefore decides the result, and the tests
 * use both orders.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/enemies/ArenaBorders.h"

namespace petri {
namespace {

// An arena from (-10, 20) to (30, -5), its markers children of the arena object.
class BordersArenaTest : public ::testing::Test {
protected:
    BordersArenaTest() {
        auto& root = GameObject::Create("arena");
        upperLeft = &GameObject::Create("upper left", &root.transform()).transform();
        lowerRight = &GameObject::Create("lower right", &root.transform()).transform();
        upperLeft->SetPosition({-10, 0, 20});
        lowerRight->SetPosition({30, 0, -5});
        arena = &root.AddComponent<ArenaBorders>(*upperLeft, *lowerRight);
    }

    World world;
    Transform* upperLeft = nullptr;
    Transform* lowerRight = nullptr;
    ArenaBorders* arena = nullptr;
};

TEST_F(BordersArenaTest, TheRectangleComesFromTheMarkersWorldPositions) {
    // Both markers are children, so their world x shifts by 100: -10 becomes 90 and 30 becomes
    // 130, while z stays.
    upperLeft->Parent()->SetPosition({100, 0, 0});  // moves both markers before the first read
    const Borders b = arena->Borders();
    EXPECT_EQ(b.Left, 90);
    EXPECT_EQ(b.Right, 130);
    EXPECT_EQ(b.Up, 20);
    EXPECT_EQ(b.Down, -5);
}

TEST_F(BordersArenaTest, TheCacheIsBuiltOnceUnlessUpAndDownAreBothZero) {
    EXPECT_EQ(arena->Borders().Right, 30);
    // Moved after the first read, so the cached 30 still stands.
    lowerRight->SetPosition({40, 0, -5});
    EXPECT_EQ(arena->Borders().Right, 30);

    auto& flat = GameObject::Create("flat arena");
    auto& ul = GameObject::Create("ul").transform();
    auto& lr = GameObject::Create("lr").transform();
    // With both markers at z 0, Up and Down are both 0, which counts as not yet built. The
    // rectangle is then computed again on each read, so the later move to 2 is seen.
    ul.SetPosition({-1, 0, 0});
    lr.SetPosition({1, 0, 0});
    const auto& rebuilt = flat.AddComponent<ArenaBorders>(ul, lr);
    EXPECT_EQ(rebuilt.Borders().Right, 1);
    lr.SetPosition({2, 0, 0});
    EXPECT_EQ(rebuilt.Borders().Right, 2);
}

TEST_F(BordersArenaTest, EdgesAreInTheZoneAndClosestPositionIgnoresTheOffset) {
    // This point is the lower right corner itself, so the limits are inclusive on both axes.
    EXPECT_TRUE(arena->InZone({30, 0, -5}, 0));
    EXPECT_FALSE(arena->InZone({30.5f, 0, 0}, 0));
    // The offset widens the zone: with 1 the right limit is 31, so 30.5 lies inside.
    EXPECT_TRUE(arena->InZone({30.5f, 0, 0}, 1));
    // The point (50, 50) is clamped to (30, 20) and keeps its height of 1, whether the offset is
    // negative, zero or positive.
    for (float offset : {-3.0f, 0.0f, 5.0f})
        EXPECT_EQ(arena->GetClosestPositionToZone({50, 1, 50}, offset), (Vec3{30, 1, 20})) << offset;
}

TEST_F(BordersArenaTest, TheVectorAwayFromABorderPointsInward) {
    struct Case {
        Vec3 position;
        Vec3 away;
    };
    // A point 0.05 from an edge counts as at it and gets a unit vector along one axis; at 0.1 or
    // more the result is zero unless a corner is near.
    const std::vector<Case> table = {
        {{0, 0, 0}, {0, 0, 0}},
        {{-9.9f, 0, 0}, {0, 0, 0}},      // 0.1 from the left edge is not at it
        {{-9.95f, 0, 0}, {1, 0, 0}},
        {{29.95f, 0, 0}, {-1, 0, 0}},
        {{0, 0, 19.95f}, {0, 0, -1}},
        {{0, 0, -4.95f}, {0, 0, 1}},
        {{0, 0, -40}, {0, 0, 1}},        // outside: clamped onto the lower edge first
        {{-10, 0, 10}, {1, 0, 0}},       // the left edge is tested before the others
        {{29.5f, 0, 19.5f}, {0, 0, 0}},  // 0.5 from both edges and 0.7 from the corner
    };
    for (const Case& c : table)
        EXPECT_EQ(arena->GetVectorAwayFromBorder(c.position), c.away) << c.position.x << "," << c.position.z;
}

TEST_F(BordersArenaTest, AtACornerTheVectorIsCenterMinusTheCornerUnnormalised) {
    // Center is (20, 15).
    EXPECT_EQ(arena->GetVectorAwayFromBorder({30, 0, -5}), (Vec3{-10, 0, 20}));
    // The point is first clamped to the corner (-10, 20), which gives 20 + 10 = 30 and 15 - 20 =
    // -5.
    EXPECT_EQ(arena->GetVectorAwayFromBorder({-50, 0, 50}), (Vec3{30, 0, -5}));
}

TEST_F(BordersArenaTest, MovedMarkersChangeOnlyTheCornerTest) {
    // Called only to fill the cache before the marker moves.
    arena->Borders();
    lowerRight->SetPosition({29, 0, -5});  // the cache keeps Right = 30
    // The point is about 0.28 from the moved corner, so the corner case applies. The point itself
    // is subtracted, not the corner, and the centre still comes from the cached rectangle.
    EXPECT_EQ(arena->GetVectorAwayFromBorder({29.2f, 0, -4.8f}), (Vec3{20 - 29.2f, 0, 15 + 4.8f}));
    // The old corner is now 1 away from the marker and no longer counts as one, so the cached
    // right edge answers.
    EXPECT_EQ(arena->GetVectorAwayFromBorder({30, 0, -5}), (Vec3{-1, 0, 0}));
}

TEST_F(BordersArenaTest, AClonePointsAtItsOwnMarkers) {
    GameObject& copy = world.Instantiate(arena->gameObject());
    auto* cloned = copy.GetComponent<ArenaBorders>();
    ASSERT_NE(cloned, nullptr);
    // Only the copy moves, so its upper edge becomes 20 + 100 = 120. Had the clone kept the
    // original's markers, both would read 20.
    copy.transform().SetPosition({0, 0, 100});
    EXPECT_EQ(cloned->Borders().Up, 120);
    EXPECT_EQ(arena->Borders().Up, 20);
}

TEST_F(BordersArenaTest, MissingMarkersAreReportedAndLeaveAnEmptyArena) {
    LogCapture log;
    auto& go = GameObject::Create("no markers");
    const auto& empty = go.AddComponent<ArenaBorders>();
    // Nothing has read the borders yet, so the report comes from adding the component.
    EXPECT_TRUE(log.Contains("lacks a corner marker"));
    EXPECT_EQ(empty.Borders().Right, 0);
    EXPECT_EQ(empty.GetVectorAwayFromBorder({3, 0, 3}), Vec3::Zero());
}

}  // namespace
}  // namespace petri
