#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Vec3.h"

namespace petri {

// The generated shapes, sized as the classic engine primitives: a unit box, a sphere of diameter 1,
// a cylinder and a capsule 2 tall and 1 wide, a cone 1 tall on a base of diameter 1, a unit quad
// in the x-y plane facing -z.
enum class PrimitiveType { Box, Sphere, Cylinder, Capsule, Cone, Quad };

template <>
struct EnumTable<PrimitiveType> {
    static constexpr std::pair<PrimitiveType, std::string_view> entries[] = {
        {PrimitiveType::Box, "Box"},         {PrimitiveType::Sphere, "Sphere"}, {PrimitiveType::Cylinder, "Cylinder"},
        {PrimitiveType::Capsule, "Capsule"}, {PrimitiveType::Cone, "Cone"},     {PrimitiveType::Quad, "Quad"},
    };
};

// Triangles with smooth or flat normals. Immutable once built, shared between renderers; the id
// lets the GPU side cache its buffers.
class Mesh {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
    };

    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    std::uint64_t Id() const { return _id; }
    Vec3 BoundsMin() const { return _min; }
    Vec3 BoundsMax() const { return _max; }
    // The smallest sphere about the local origin holding every vertex.
    float BoundingRadius() const { return _radius; }

    // One shared instance per kind.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);
    static Mesh Build(PrimitiveType type);

    // The raised rim of a rounded-rectangle dish: a ring of the given inner half extents (x, z),
    // corner radius, wall width and height, standing on y = 0.
    static Mesh DishRim(float halfWidth, float halfDepth, float cornerRadius, float width, float height);

private:
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::uint64_t _id;
    Vec3 _min;
    Vec3 _max;
    float _radius = 0;
};

}  // namespace petri
