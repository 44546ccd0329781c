/*
 * Supplies tolerance checks for vectors and rotations that return an AssertionResult, so a failed
 * EXPECT_TRUE prints both values and not just false. Vectors are compared component by component,
 * rotations by the size of the turn between them.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Quat.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace petri::test {

// The tolerance bounds each component by itself, not the distance. A NaN component fails, since
// comparing it gives false.
inline testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 1e-5f) {
    if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                       << expected.y << ")";
}

inline testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-5f) {
    if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance &&
        std::abs(actual.z - expected.z) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// The same rotation within toleranceDegrees, q and -q alike; worked in double, apart from Quat's own
// code, from the turn between them (conjugate of actual times expected), which needs no unit inputs.
inline testing::AssertionResult SameRotation(Quat actual, Quat expected, double toleranceDegrees = 1e-3) {
    const double ax = actual.x, ay = actual.y, az = actual.z, aw = actual.w;
    const double bx = expected.x, by = expected.y, bz = expected.z, bw = expected.w;
    // w is the dot product of the two quaternions. All four terms grow with both input lengths,
    // and that common factor cancels in the atan2 below.
    const double w = aw * bw + ax * bx + ay * by + az * bz;
    const double x = aw * bx - ax * bw - ay * bz + az * by;
    const double y = aw * by - ay * bw - az * bx + ax * bz;
    const double z = aw * bz - az * bw - ax * by + ay * bx;
    // The atan2 gives half the turn, hence the factor 2, and abs(w) keeps the result within 0 to
    // 180. Identity against a yaw of 90 has 0.7071 for both arguments: half turn 45, result 90.
    const double degrees = 2.0 * std::atan2(std::sqrt(x * x + y * y + z * z), std::abs(w)) * 180.0 / 3.141592653589793;
    if (degrees <= toleranceDegrees) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w
                                       << ") is " << degrees << " degrees from (" << expected.x << ", " << expected.y
                                       << ", " << expected.z << ", " << expected.w << ")";
}

}  // namespace petri::test
