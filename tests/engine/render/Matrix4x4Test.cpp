/*
 * Checks the matrices by sending chosen points through them and comparing with results worked out
 * from vectors and quaternions. The tests go from object pose to camera view, then to perspective
 * depth and screen pixels.
 */
#include <gtest/gtest.h>

#include "engine/core/MathAssert.h"
#include "engine/render/Matrix4x4.h"

namespace petri::test {
namespace {

TEST(Matrix4x4Test, TrsPlacesPointsAsTheTransformDoes) {
    const Quat rotation = Quat::Euler(20, 70, -10);
    // Scale applies first, then rotation, then the move: {1, 0, 0} becomes {2, 0, 0}, is turned,
    // and is then shifted by {1, 2, 3}.
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, rotation, {2, 3, 4});
    for (const Vec3 p : {Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{-0.5f, 2, 0.25f}})
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), Vec3{1, 2, 3} + rotation * Vec3::Scale({2, 3, 4}, p), 1e-5f));
}

TEST(Matrix4x4Test, ViewUndoesTheCameraPose) {
    const Vec3 position{4, 5, -6};
    const Quat rotation = Quat::Euler(35, -40, 0);
    const Matrix4x4 view = Matrix4x4::View(position, rotation);
    EXPECT_TRUE(Near(view.MultiplyPoint3x4(position), Vec3::Zero(), 1e-5f));
    // A point 7 ahead of the camera keeps a positive z, so view space looks along +z.
    EXPECT_TRUE(Near(view.MultiplyPoint3x4(position + rotation * Vec3{0, 0, 7}), {0, 0, 7}, 1e-4f));
    EXPECT_TRUE(Near(view.MultiplyPoint3x4(position + rotation * Vec3{2, -1, 0}), {2, -1, 0}, 1e-4f));
    // Composed with the pose itself, nothing moves.
    const Matrix4x4 round = view * Matrix4x4::TRS(position, rotation, Vec3::One());
    EXPECT_TRUE(Near(round.MultiplyPoint3x4({3, -2, 1}), {3, -2, 1}, 1e-4f));
}

TEST(Matrix4x4Test, PerspectiveMapsTheClipPlanesToTheDepthRange) {
    const Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 100);
    const auto clip = [&](Vec3 v) {
        // MultiplyPoint3x4 does not divide by w, so the fourth row is worked out here.
        const float w = p(3, 0) * v.x + p(3, 1) * v.y + p(3, 2) * v.z + p(3, 3);
        return p.MultiplyPoint3x4(v) / w;
    };
    EXPECT_NEAR(clip({0, 0, 1}).z, -1, 1e-5f);
    EXPECT_NEAR(clip({0, 0, 100}).z, 1, 1e-4f);
    // At 90 degrees the half height equals the distance, 10, and the aspect of 2 makes the half
    // width 20.
    EXPECT_TRUE(Near(clip({20, 10, 10}), {1, 1, clip({0, 0, 10}).z}, 1e-5f));
}

TEST(Matrix4x4Test, ScreenOrthoPutsPixelsOnTheClipSquare) {
    const Matrix4x4 o = Matrix4x4::ScreenOrtho(200, 100);
    EXPECT_TRUE(Near(o.MultiplyPoint3x4({0, 0, 0}), {-1, 1, 0}));
    EXPECT_TRUE(Near(o.MultiplyPoint3x4({200, 100, 0}), {1, -1, 0}));
    EXPECT_TRUE(Near(o.MultiplyPoint3x4({100, 50, 0}), {0, 0, 0}));
}

}  // namespace
}  // namespace petri::test
