#include "game/enemies/Borders.h"

#include <gtest/gtest.h>

#include <vector>

namespace petri {
namespace {

// An arena off the origin, so Center (the sum of the corners) differs from the midpoint.
const Borders kArena(Vec3{-10, 3, 20}, Vec3{30, -1, -5});

TEST(BordersTest, ConstructionTakesTheEdgesFromTheTwoCorners) {
    EXPECT_EQ(kArena.Up, 20);
    EXPECT_EQ(kArena.Down, -5);
    EXPECT_EQ(kArena.Left, -10);
    EXPECT_EQ(kArena.Right, 30);
    EXPECT_EQ(kArena.UpperLeft, (Vec2{-10, 20}));
    EXPECT_EQ(kArena.UpperRight, (Vec2{30, 20}));
    EXPECT_EQ(kArena.LowerRight, (Vec2{30, -5}));
    EXPECT_EQ(kArena.LowerLeft, (Vec2{-10, -5}));
    EXPECT_EQ(kArena.Center, (Vec2{20, 15}));
    EXPECT_EQ(kArena.LookAtCenter(), (Vec3{20, 0, 15}));
}

TEST(BordersTest, EdgesCountAsInsideAndTheOffsetGrowsOrShrinksTheRectangle) {
    struct Case {
        Vec3 position;
        float offset;
        bool inside;
    };
    const std::vector<Case> table = {
        {{0, 0, 0}, 0, true},      {{-10, 0, 20}, 0, true},  {{30, 99, -5}, 0, true},  {{30.01f, 0, 0}, 0, false},
        {{0, 0, 20.01f}, 0, false}, {{-10.5f, 0, 0}, 0, false}, {{0, 0, -5.5f}, 0, false}, {{31, 0, 0}, 1, true},
        {{31.5f, 0, 0}, 1, false}, {{0, 0, 19.5f}, -1, false}, {{0, 0, 19, }, -1, true},
    };
    for (const Case& c : table) {
        EXPECT_EQ(kArena.IsInBorders(c.position, c.offset), c.inside)
            << c.position.x << "," << c.position.z << " offset " << c.offset;
        if (c.offset == 0) {
            EXPECT_EQ(kArena.IsInBorders(c.position), c.inside);
        }
    }
}

TEST(BordersTest, ClampingKeepsTheHeight) {
    EXPECT_EQ(kArena.GetPositionWithinBorders({50, 7, -40}), (Vec3{30, 7, -5}));
    EXPECT_EQ(kArena.GetPositionWithinBorders({-50, -2, 40}), (Vec3{-10, -2, 20}));
    EXPECT_EQ(kArena.GetPositionWithinBorders({1, 2, 3}), (Vec3{1, 2, 3}));
}

TEST(BordersTest, AHitAlongAWallMirrorsTheDirectionInThePlane) {
    // The right wall, moving right and forward, with the wall's normal pointing in.
    const Vec3 contact{30, 0.5f, 5};
    EXPECT_EQ(kArena.GetReflection(contact, {1, 0.7f, 1}, {-1, 0, 0}, 2), (Vec3{-1, 0, 1}));
    EXPECT_EQ(kArena.GetReflection(contact, {1, 0, 1}, {1, 0, 0}, 2), (Vec3{-1, 0, 1})) << "the normal's sign";
    // The normal is used as given, not normalised.
    EXPECT_EQ(kArena.GetReflection(contact, {1, 0, 1}, {-2, 0, 0}, 2), (Vec3{-7, 0, 1}));
}

TEST(BordersTest, NearACornerTheReflectionTurnsTowardTheCenter) {
    // 1.5 from the lower-right corner (30, -5): toward Center (20, 15), normalised.
    const Vec3 reflected = kArena.GetReflection({30, 0, -3.5f}, {1, 0, -1}, {-1, 0, 0}, 2);
    const Vec2 expected = (Vec2{20, 15} - Vec2{30, -3.5f}).Normalized();
    EXPECT_NEAR(reflected.x, expected.x, 1e-6f);
    EXPECT_EQ(reflected.y, 0);
    EXPECT_NEAR(reflected.z, expected.y, 1e-6f);
    // A contact outside is clamped first: (35, -8) clamps onto the corner itself.
    EXPECT_EQ(kArena.GetReflection({35, 0, -8}, {1, 0, 0}, {-1, 0, 0}, 2),
              kArena.GetReflection({30, 0, -5}, {0, 0, 1}, {0, 0, 1}, 2));
}

TEST(BordersTest, TheCornerTestIsStrict) {
    // Exactly the offset (2) away from the lower-right corner: an ordinary reflection.
    EXPECT_EQ(kArena.GetReflection({30, 0, -3}, {1, 0, 1}, {-1, 0, 0}, 2), (Vec3{-1, 0, 1}));
}

TEST(BordersTest, ACornerThatIsTheCenterGivesNoDirection) {
    // Corners (0, 1) and (1, 0): Center is (1, 1), the upper-right corner itself.
    const Borders tiny(Vec3{0, 0, 1}, Vec3{1, 0, 0});
    EXPECT_EQ(tiny.GetReflection({1, 0, 1}, {1, 0, 0}, {-1, 0, 0}, 2), Vec3::Zero());
}

}  // namespace
}  // namespace petri
