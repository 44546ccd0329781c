/*
 * Keeps one vertex array with static vertex and index buffers for each mesh id. Bind uploads a
 * mesh the first time it sees its id and afterwards only points the instance attributes at the
 * caller's batch. Entries hold weak pointers, so the cache keeps no mesh alive, and Collect frees
 * the buffers of those that expired.
 */
#include "engine/render/gl/GpuMeshCache.h"

#include "engine/render/gl/MeshInstance.h"

namespace petri {
namespace {

void Release(const GpuMeshCache::Entry& e) {
    glDeleteVertexArrays(1, &e.vao);
    glDeleteBuffers(1, &e.vertices);
    glDeleteBuffers(1, &e.indices);
}

}  // namespace

GpuMeshCache::~GpuMeshCache() {
    for (auto& [id, entry] : _entries) Release(entry);
}

const GpuMeshCache::Entry& GpuMeshCache::Bind(const std::shared_ptr<const Mesh>& mesh, GLuint instances, std::size_t byteOffset) {
    auto [it, fresh] = _entries.try_emplace(mesh->Id());
    Entry& e = it->second;
    if (fresh) {
        e.mesh = mesh;
        e.indexCount = static_cast<GLsizei>(mesh->Indices().size());
        glGenVertexArrays(1, &e.vao);
        glGenBuffers(1, &e.vertices);
        glGenBuffers(1, &e.indices);
        // Bound before the buffers, because the vertex array records the attribute setup and the
        // element buffer binding; later calls need only bind it.
        glBindVertexArray(e.vao);
        glBindBuffer(GL_ARRAY_BUFFER, e.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->Vertices().size() * sizeof(Mesh::Vertex)),
                     mesh->Vertices().data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex),
                              reinterpret_cast<const void*>(offsetof(Mesh::Vertex, normal)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->Indices().size() * sizeof(std::uint32_t)),
                     mesh->Indices().data(), GL_STATIC_DRAW);
        for (GLuint slot = 2; slot < 8; ++slot) {
            glEnableVertexAttribArray(slot);
            // Divisor 1 advances these slots once per instance instead of once per vertex.
            glVertexAttribDivisor(slot, 1);
        }
    } else {
        glBindVertexArray(e.vao);
    }
    // GL ES 3.0 has no base instance: the instance attributes are pointed at this batch instead.
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // Six vec4 slots cover the 24 floats of a MeshInstance: 2 to 5 the model matrix, 6 the colour
    // at byte 64, 7 the extra at byte 80. Each pointer captures the buffer bound just above.
    for (GLuint slot = 2; slot < 8; ++slot)
        glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              reinterpret_cast<const void*>(byteOffset + (slot - 2) * 4 * sizeof(float)));
    return e;
}

void GpuMeshCache::Collect() {
    // The GL objects are released before the entry goes, since erasing it would lose their ids.
    std::erase_if(_entries, [](const auto& item) {
        if (!item.second.mesh.expired()) return false;
        Release(item.second);
        return true;
    });
}

}  // namespace petri
