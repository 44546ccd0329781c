#pragma once
#include <vector>

#include "engine/render/DrawList2D.h"
#include "engine/render/RenderStats.h"
#include "engine/render/gl/FloorPass.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/OverlayPass.h"
#include "engine/render/gl/QuadPass.h"
#include "engine/render/gl/RenderTargetCache.h"
#include "engine/render/gl/TrailPass.h"
#include "engine/scene/World.h"

namespace petri {

class Camera;
class RenderRegistry;

// Draws the world with OpenGL ES 3 at every world.render: each enabled camera (render-texture
// cameras first, then by depth) draws the floor, the meshes, outlines, shadows, see-through
// meshes, sprites, trails and particles; then the interface (the UiSystem's draw list, then any
// overlay set here) goes on top of the screen.
// Only a windowed run has one: headless, nothing draws and the components are plain data.
class Renderer : public WorldService {
public:
    Renderer() = default;
    ~Renderer() override;

    // Builds the programs in the current GL context and starts drawing every frame; false, with
    // the reason logged, when the context cannot run them.
    bool Init();

    // A draw list drawn over the interface every frame, until set otherwise.
    void SetOverlay(const DrawList2D* overlay) { _overlay = overlay; }
    const RenderStats& Stats() const { return _stats; }

    void Render();
    // The screen as last drawn, rows top to bottom, opaque.
    Image2D ReadScreen() const;

private:
    struct Sorted {
        float depth;
        QuadInstance quad;
    };

    void RenderCamera(Camera& camera, RenderRegistry& registry);
    FrameContext ContextFor(const Camera& camera, RenderRegistry& registry);
    void CollectSprites(const FrameContext& frame, RenderRegistry& registry);
    void CollectParticles(const FrameContext& frame, RenderRegistry& registry);
    static void Flatten(std::vector<Sorted>& sorted, std::vector<QuadInstance>& out);

    bool _ready = false;
    MeshPass _meshes;
    QuadPass _quads;
    TrailPass _trails;
    FloorPass _floors;
    OverlayPass _overlayPass;
    RenderTargetCache _targets;
    const DrawList2D* _overlay = nullptr;
    RenderStats _stats;
    std::vector<QuadInstance> _shadows;
    std::vector<QuadInstance> _sprites;
    std::vector<QuadInstance> _particles;
    std::vector<QuadInstance> _glows;
    std::vector<Sorted> _sorting;
};

}  // namespace petri
