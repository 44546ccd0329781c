#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/FrameContext.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlStreamBuffer.h"
#include "engine/render/gl/GpuMeshCache.h"
#include "engine/render/gl/MeshInstance.h"
#include "engine/render/gl/QuadInstance.h"

namespace petri {

class RenderRegistry;
class Transform;

// The meshes one camera sees, drawn instanced: one call per mesh for the solid ones and for the
// outlines, see-through ones back to front in runs of the same mesh. Collecting also lays a blob
// shadow under every shadow caster.
class MeshPass {
public:
    bool Init();
    void Collect(const FrameContext& frame, RenderRegistry& registry, std::vector<QuadInstance>& shadows);
    void DrawOpaque(const FrameContext& frame);
    void DrawOutlines(const FrameContext& frame);
    void DrawTransparent(const FrameContext& frame);
    void CollectGarbage() { _meshes.Collect(); }

private:
    struct Batch {
        std::shared_ptr<const Mesh> mesh;
        std::vector<MeshInstance> instances;
    };
    struct SortedInstance {
        float depth;
        const std::shared_ptr<const Mesh>* mesh;
        MeshInstance instance;
    };
    struct Uniforms {
        GLint viewProjection = -1, viewport = -1, cameraPosition = -1, lightDirection = -1, lightColor = -1, sky = -1,
              ground = -1;
    };

    static Uniforms Locate(const GlProgram& program);
    void Use(const GlProgram& program, const Uniforms& uniforms, const FrameContext& frame);
    void Add(std::unordered_map<std::uint64_t, Batch>& batches, const std::shared_ptr<const Mesh>& mesh, const MeshInstance& instance);
    void DrawBatches(const FrameContext& frame, std::unordered_map<std::uint64_t, Batch>& batches);

    GlProgram _lit;
    GlProgram _outline;
    Uniforms _litUniforms;
    Uniforms _outlineUniforms;
    GlStreamBuffer _buffer;
    GpuMeshCache _meshes;
    std::unordered_map<std::uint64_t, Batch> _opaque;
    std::unordered_map<std::uint64_t, Batch> _outlines;
    std::vector<SortedInstance> _transparent;
    std::vector<MeshInstance> _upload;
};

}  // namespace petri
