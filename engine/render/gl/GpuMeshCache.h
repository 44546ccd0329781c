#pragma once
#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"

namespace petri {

// The GL buffers of every mesh drawn so far, uploaded on first use and freed once the mesh is gone.
class GpuMeshCache {
public:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        GLuint vao = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
    };

    GpuMeshCache() = default;
    ~GpuMeshCache();
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;

    // The mesh's vertex array, bound, with its per-instance attributes reading `instances` from
    // byteOffset on (the layout of MeshInstance).
    const Entry& Bind(const std::shared_ptr<const Mesh>& mesh, GLuint instances, std::size_t byteOffset);
    // Frees the buffers of meshes that no longer exist.
    void Collect();

private:
    std::unordered_map<std::uint64_t, Entry> _entries;
};

}  // namespace petri
