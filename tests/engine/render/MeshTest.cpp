/*
 * Checks the built meshes for size, winding, unit normals and identity. The primitive types run
 * through the same parameterised tests, while the dish rim has a test of its own and borrows the
 * winding check.
 */
#include <gtest/gtest.h>

#include "engine/core/MathAssert.h"
#include "engine/render/Mesh.h"

namespace petri::test {
namespace {

struct Expected {
    PrimitiveType type;
    Vec3 min;
    Vec3 max;
};

class PrimitiveTest : public testing::TestWithParam<Expected> {};

TEST_P(PrimitiveTest, HasTheClassicSize) {
    const auto mesh = Mesh::Primitive(GetParam().type);
    EXPECT_TRUE(Near(mesh->BoundsMin(), GetParam().min, 1e-4f));
    EXPECT_TRUE(Near(mesh->BoundsMax(), GetParam().max, 1e-4f));
    // Compares pointers, so a second request must return the same mesh object and not an equal
    // one.
    EXPECT_EQ(Mesh::Primitive(GetParam().type), mesh);  // one shared instance
}

// Front faces are clockwise seen from outside: with the usual cross product of this left-handed
// world, each triangle's face normal points the way its vertex normals do.
void ExpectWoundOutward(const Mesh& mesh) {
    // Without this check an empty mesh would pass, as the loop would never run. Fatal assertions
    // return from the helper alone, which is why it must return void.
    ASSERT_FALSE(mesh.Indices().empty());
    ASSERT_EQ(mesh.Indices().size() % 3, 0u);
    const auto& v = mesh.Vertices();
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
        const auto a = mesh.Indices()[i], b = mesh.Indices()[i + 1], c = mesh.Indices()[i + 2];
        // Must come before the vertex lookups below, which do no bounds check of their own.
        ASSERT_LT(std::max({a, b, c}), v.size());
        const Vec3 face = Vec3::Cross(v[b].position - v[a].position, v[c].position - v[a].position);
        // On curved shapes the vertex normals lean away from the face normal, so only the sign of
        // the dot product counts. A triangle without area gives zero and fails as well.
        ASSERT_GT(Vec3::Dot(face, v[a].normal + v[b].normal + v[c].normal), 0) << "triangle " << i / 3;
    }
    for (const Mesh::Vertex& vertex : v) ASSERT_NEAR(vertex.normal.Magnitude(), 1, 1e-4f);
}

TEST_P(PrimitiveTest, IsWoundOutward) { ExpectWoundOutward(*Mesh::Primitive(GetParam().type)); }

// The lambda at the end names the cases after their enum values.
INSTANTIATE_TEST_SUITE_P(Primitives, PrimitiveTest,
                         testing::Values(Expected{PrimitiveType::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                                         Expected{PrimitiveType::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                                         Expected{PrimitiveType::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                                         Expected{PrimitiveType::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                                         Expected{PrimitiveType::Cone, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                                         Expected{PrimitiveType::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}),
                         [](const testing::TestParamInfo<Expected>& info) { return std::string(EnumName(info.param.type)); });

TEST(MeshTest, DishRimRingsTheFloorAndIsWoundOutward) {
    // The rim lies outside the floor's half sizes: 7 + 0.6 gives 7.6 and 12 + 0.6 gives 12.6.
    const Mesh rim = Mesh::DishRim(7, 12, 3, 0.6f, 0.45f);
    EXPECT_TRUE(Near(rim.BoundsMin(), {-7.6f, 0, -12.6f}, 1e-3f));
    EXPECT_TRUE(Near(rim.BoundsMax(), {7.6f, 0.45f, 12.6f}, 1e-3f));
    ExpectWoundOutward(rim);
}

TEST(MeshTest, EveryMeshHasItsOwnId) {
    // Build makes a new mesh on each call, unlike Primitive, which shares one.
    const Mesh a = Mesh::Build(PrimitiveType::Box);
    const Mesh b = Mesh::Build(PrimitiveType::Box);
    EXPECT_NE(a.Id(), b.Id());
    // Half the diagonal of a unit box: the root of 3 * 0.25, about 0.866.
    EXPECT_NEAR(a.BoundingRadius(), std::sqrt(0.75f), 1e-5f);
}

}  // namespace
}  // namespace petri::test
