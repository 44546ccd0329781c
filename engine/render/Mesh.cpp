/*
 * Generates the primitive shapes and the dish rim as indexed triangles. Round shapes turn a
 * profile about the y axis, and the rim sweeps one along a rounded rectangle; both feed a Builder,
 * which settles the winding and hands its arrays to a Mesh. The Mesh constructor then measures the
 * bounds and takes a fresh id. Primitives are cached per kind, while each DishRim call builds a
 * new mesh.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <atomic>
#include <cmath>

namespace petri {
namespace {

// Atomic, so meshes built on different threads still get different ids.
std::atomic<std::uint64_t> nextMeshId{1};

// A point of a profile turned about the y axis (or swept along a path): radius or offset, height,
// and the normal in the same plane.
struct ProfilePoint {
    float r, y, nr, ny;
};

// Collects vertices and indices for one mesh. Vertices must be added before the triangles that use
// them, since Triangle reads their positions and normals.
class Builder {
public:
    std::uint32_t Vertex(Vec3 position, Vec3 normal) {
        _vertices.push_back({position, normal.Normalized()});
        return static_cast<std::uint32_t>(_vertices.size() - 1);
    }

    // Front faces are clockwise seen from outside: the winding follows the vertex normals, so
    // every shape below can list its corners in any order.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 pa = _vertices[a].position, pb = _vertices[b].position, pc = _vertices[c].position;
        const Vec3 face = Vec3::Cross(pb - pa, pc - pa);
        // Drops triangles without area, such as those where a lathe band meets the axis or where a
        // profile repeats a point to make a hard edge.
        if (face.SqrMagnitude() < 1e-12f) return;
        const Vec3 normal = _vertices[a].normal + _vertices[b].normal + _vertices[c].normal;
        // Swapping two corners reverses the winding when the face points against its vertex
        // normals, so those normals must point outward.
        if (Vec3::Dot(face, normal) < 0) std::swap(b, c);
        _indices.insert(_indices.end(), {a, b, c});
    }

    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        // The corners come as two rows, a b and c d; the triangles share the diagonal from b to c.
        Triangle(a, b, c);
        Triangle(b, d, c);
    }

    // Turns the profile about the y axis; consecutive points make one band.
    void Lathe(const std::vector<ProfilePoint>& profile, int segments) {
        const auto start = static_cast<std::uint32_t>(_vertices.size());
        // The first and last vertex of a ring coincide, so the last segment needs no wrap-around:
        // 24 segments take 25 vertices.
        const auto ring = static_cast<std::uint32_t>(segments + 1);
        for (const ProfilePoint& p : profile)
            for (int s = 0; s <= segments; ++s) {
                const float angle = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
                const float c = std::cos(angle), sn = std::sin(angle);
                Vertex({p.r * c, p.y, p.r * sn}, {p.nr * c, p.ny, p.nr * sn});
            }
        for (std::uint32_t i = 0; i + 1 < profile.size(); ++i)
            for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
                // With 25 vertices per ring, band 1 and segment 2 start at 27; the corners are 27
                // and 28, then 52 and 53 on the next ring, all counted from start.
                const std::uint32_t a = start + i * ring + s;
                Quad(a, a + 1, a + ring, a + ring + 1);
            }
    }

    // Moves the arrays out, so a builder serves for one mesh.
    Mesh Finish() { return Mesh(std::move(_vertices), std::move(_indices)); }

private:
    std::vector<Mesh::Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

std::vector<ProfilePoint> Arc(float centreY, float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<ProfilePoint> points;
    for (int i = 0; i <= steps; ++i) {
        const float t = Mathf::Lerp(fromDegrees, toDegrees, static_cast<float>(i) / static_cast<float>(steps)) * Mathf::Deg2Rad;
        // On a circle the normal is the direction from the centre, so the same cosine and sine
        // serve both. The loop includes both ends, giving steps + 1 points.
        points.push_back({radius * std::cos(t), centreY + radius * std::sin(t), std::cos(t), std::sin(t)});
    }
    return points;
}

Mesh Box() {
    Builder b;
    const std::array<Vec3, 3> axes{Vec3::Right(), Vec3::Up(), Vec3::Forward()};
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            const Vec3 n = axes[static_cast<std::size_t>(axis)] * side;
            // The other two axes span the face. Each face has four vertices of its own, 24 in all,
            // so the normals stay flat across the edges.
            const Vec3 u = axes[static_cast<std::size_t>((axis + 1) % 3)] * 0.5f;
            const Vec3 v = axes[static_cast<std::size_t>((axis + 2) % 3)] * 0.5f;
            const Vec3 c = n * 0.5f;
            // The Vertex calls may run in any order; each returns its own index, so the corners
            // still match.
            b.Quad(b.Vertex(c - u - v, n), b.Vertex(c + u - v, n), b.Vertex(c - u + v, n), b.Vertex(c + u + v, n));
        }
    return b.Finish();
}

Mesh Sphere() {
    Builder b;
    b.Lathe(Arc(0, 0.5f, -90, 90, 14), 24);
    return b.Finish();
}

Mesh Capsule() {
    Builder b;
    std::vector<ProfilePoint> profile = Arc(-0.5f, 0.5f, -90, 0, 7);
    const std::vector<ProfilePoint> top = Arc(0.5f, 0.5f, 0, 90, 7);
    // The lower arc ends at height -0.5 and the upper starts at 0.5, both at radius 0.5, so the
    // band joining them is the straight wall.
    profile.insert(profile.end(), top.begin(), top.end());
    b.Lathe(profile, 24);
    return b.Finish();
}

Mesh Cylinder() {
    Builder b;
    // Rim points appear twice, with a cap normal and a side normal, to keep the edge sharp.
    b.Lathe({{0, -1, 0, -1}, {0.5f, -1, 0, -1}, {0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}, {0.5f, 1, 0, 1}, {0, 1, 0, 1}}, 24);
    return b.Finish();
}

Mesh Cone() {
    Builder b;
    // The side leans in by 0.5 over a height of 1, so its normal leans up by the same ratio.
    const Vec3 side = Vec3{1.0f, 0.5f, 0}.Normalized();
    // The tip is a whole ring at radius 0, which lets each segment keep its own side normal there.
    b.Lathe({{0, -0.5f, 0, -1}, {0.5f, -0.5f, 0, -1}, {0.5f, -0.5f, side.x, side.y}, {0, 0.5f, side.x, side.y}}, 24);
    return b.Finish();
}

Mesh Quad() {
    Builder b;
    const Vec3 n = Vec3::Back();
    b.Quad(b.Vertex({-0.5f, -0.5f, 0}, n), b.Vertex({0.5f, -0.5f, 0}, n), b.Vertex({-0.5f, 0.5f, 0}, n),
           b.Vertex({0.5f, 0.5f, 0}, n));
    return b.Finish();
}

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)), _id(nextMeshId++) {
    if (_vertices.empty()) return;
    _min = _max = _vertices.front().position;
    for (const Vertex& v : _vertices) {
        _min = Vec3::Min(_min, v.position);
        _max = Vec3::Max(_max, v.position);
        // Measured from the local origin, not the centre of the bounds, so an off-centre mesh gets
        // a larger radius.
        _radius = Mathf::Max(_radius, v.position.Magnitude());
    }
}

Mesh Mesh::Build(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Box: return Box();
        case PrimitiveType::Sphere: return Sphere();
        case PrimitiveType::Cylinder: return Cylinder();
        case PrimitiveType::Capsule: return Capsule();
        case PrimitiveType::Cone: return Cone();
        case PrimitiveType::Quad: return Quad();
    }
    return Box();
}

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    // The kind is the index, so the enumerators must count up from 0 and each needs an entry in
    // EnumTable, which sets the array's size.
    static std::array<std::shared_ptr<const Mesh>, std::size(EnumTable<PrimitiveType>::entries)> cache;
    auto& slot = cache[static_cast<std::size_t>(type)];
    if (!slot) slot = std::make_shared<const Mesh>(Build(type));
    return slot;
}

Mesh Mesh::DishRim(float halfWidth, float halfDepth, float cornerRadius, float width, float height) {
    // A larger radius would push the corner centres past each other: half extents 8 and 14 limit
    // it to 8.
    const float corner = Mathf::Clamp(cornerRadius, 0.0f, Mathf::Min(halfWidth, halfDepth));
    const float lip = Mathf::Min(width * 0.5f, height);
    // Cross-section, outward from the inner edge: inner wall, rounded lip, outer wall.
    std::vector<ProfilePoint> profile{{0, 0, -1, 0}, {0, height - lip, -1, 0}};
    // The arc's radius runs from -lip to lip and is stretched to 0 to width. Width 0.6 and height
    // 0.45 give a lip of 0.3, starting at height 0.15 and peaking at 0.45 over the middle.
    for (const ProfilePoint& p : Arc(height - lip, lip, 180, 0, 8))
        profile.push_back({width * 0.5f + p.r * (width * 0.5f / lip), p.y, p.nr, p.ny});
    profile.push_back({width, height - lip, 1, 0});
    profile.push_back({width, 0, 1, 0});

    // The inner edge: four quarter circles, counter-clockwise seen from above.
    struct PathPoint {
        Vec3 position;
        Vec3 outward;
    };
    std::vector<PathPoint> path;
    const std::array<Vec3, 4> centres{Vec3{halfWidth - corner, 0, halfDepth - corner}, Vec3{-(halfWidth - corner), 0, halfDepth - corner},
                                      Vec3{-(halfWidth - corner), 0, -(halfDepth - corner)}, Vec3{halfWidth - corner, 0, -(halfDepth - corner)}};
    constexpr int kCornerSteps = 10;
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= kCornerSteps; ++i) {
            // Quarter k covers 90k to 90(k + 1) degrees. Neighbouring quarters meet at the same
            // angle but about different centres, and the gap between them becomes a straight side.
            const float a = (90.0f * static_cast<float>(k) + 90.0f * static_cast<float>(i) / kCornerSteps) * Mathf::Deg2Rad;
            const Vec3 outward{std::cos(a), 0, std::sin(a)};
            path.push_back({centres[static_cast<std::size_t>(k)] + outward * corner, outward});
        }

    Builder b;
    const auto columns = static_cast<std::uint32_t>(profile.size());
    for (const PathPoint& p : path)
        for (const ProfilePoint& q : profile)
            b.Vertex(p.position + p.outward * q.r + Vec3{0, q.y, 0}, p.outward * q.nr + Vec3{0, q.ny, 0});
    const auto rows = static_cast<std::uint32_t>(path.size());
    for (std::uint32_t i = 0; i < rows; ++i) {
        // The path closes by wrapping to row 0, as it has no repeated seam point. The profile
        // stays open, so the rim has no underside.
        const std::uint32_t next = (i + 1) % rows;
        for (std::uint32_t j = 0; j + 1 < columns; ++j)
            b.Quad(i * columns + j, next * columns + j, i * columns + j + 1, next * columns + j + 1);
    }
    return b.Finish();
}

}  // namespace petri
