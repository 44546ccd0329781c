/*
 * Draws a whole frame whenever the world raises its render event, to which Init subscribes. Each
 * camera gets a FrameContext and a fixed sequence of passes, solid surfaces before blended ones;
 * the interface and an optional overlay then go on top of the screen. The sorting and quad lists
 * are members refilled for each camera, so their contents hold only until the next one is drawn.
 * Statistics add up over all cameras of a frame.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

namespace petri {
namespace {

QuadShape ShapeOf(SpriteShape shape) {
    switch (shape) {
        case SpriteShape::Square: return QuadShape::Square;
        case SpriteShape::Circle: return QuadShape::Circle;
        case SpriteShape::Blob: return QuadShape::Blob;
        case SpriteShape::Ring: return QuadShape::Ring;
    }
    // Reached only by a value outside the enum.
    return QuadShape::Square;
}

}  // namespace

Renderer::~Renderer() {
    // Subscribed only if Init succeeded, so only then is there something to remove.
    if (_ready) World::Instance().render.Remove(this, &Renderer::Render);
}

bool Renderer::Init() {
    if (_ready) return true;
    // Needs a current GL context. A failing pass stops the chain, and Render isn't subscribed
    // until everything has succeeded; once ready, further calls do nothing.
    if (!_meshes.Init() || !_quads.Init() || !_trails.Init() || !_floors.Init() || !_overlayPass.Init()) return false;
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        Log::Error("Setting up the renderer failed with GL error 0x{:x}.", error);
        return false;
    }
    _ready = true;
    World::Instance().render.Add(this, &Renderer::Render);
    return true;
}

FrameContext Renderer::ContextFor(const Camera& camera, RenderRegistry& registry) {
    FrameContext f;
    const Transform& t = camera.transform();
    // Read right to left: world to camera first, then projection.
    f.viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    f.cameraPosition = t.Position();
    f.cameraRight = t.Right();
    f.cameraUp = t.Up();
    f.cameraForward = t.Forward();
    f.cullingMask = camera.cullingMask;
    f.viewportWidth = static_cast<float>(camera.PixelWidth());
    f.viewportHeight = static_cast<float>(camera.PixelHeight());
    f.now = Time::SecondsPrecise();
    const auto& lights = registry.List<Light>();
    if (lights.empty()) {
        // With no light in the scene, a soft one from the upper left and a little behind the viewer.
        f.lightDirection = Quat::Euler(55, 35, 0) * Vec3::Forward();
        f.lightColor = Light::kColor * Light::kIntensity;
        f.ambientSky = Light::kAmbientSky;
        f.ambientGround = Light::kAmbientGround;
    } else {
        // Only the light that was enabled first counts; others are ignored.
        const Light& light = *lights.front();
        f.lightDirection = light.transform().Forward();
        f.lightColor = light.color * light.intensity;
        f.ambientSky = light.ambientSky;
        f.ambientGround = light.ambientGround;
    }
    f.ExtractPlanes();
    f.stats = &_stats;
    return f;
}

void Renderer::Flatten(std::vector<Sorted>& sorted, std::vector<QuadInstance>& out) {
    // Largest depth first, the back-to-front order that blending needs. The stable sort keeps
    // equal depths in the order they were collected, so they don't flicker between frames.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) { return a.depth > b.depth; });
    out.clear();
    for (const Sorted& s : sorted) out.push_back(s.quad);
}

void Renderer::CollectSprites(const FrameContext& frame, RenderRegistry& registry) {
    _sorting.clear();
    for (SpriteRenderer* sprite : registry.List<SpriteRenderer>()) {
        if (!frame.DrawsLayer(sprite->gameObject().Layer())) continue;
        const Transform& t = sprite->transform();
        const Vec3 scale = t.LossyScale();
        const Vec3 centre = t.Position();
        const Vec3 right = sprite->billboard ? frame.cameraRight : t.Right();
        const Vec3 up = sprite->billboard ? frame.cameraUp : t.Up();
        // The axes are the full sides of the quad. Half the sum of their lengths is never less
        // than half the diagonal: sides 3 and 4 give 3.5 against 2.5, so culling doesn't cut off
        // corners.
        const Vec3 ax = right * (sprite->size.x * scale.x), ay = up * (sprite->size.y * scale.y);
        if (!frame.Visible(centre, (ax.Magnitude() + ay.Magnitude()) * 0.5f)) continue;
        // Brings the seed into 0 to 6.282: 10000 leaves 3717 and becomes 3.717.
        const float seed = static_cast<float>(sprite->ShapeSeed() % 6283u) / 1000.0f;
        _sorting.push_back({frame.Depth(centre), {centre, static_cast<float>(ShapeOf(sprite->shape)), ax, seed, ay, 0,
                                                  sprite->color * sprite->sharedMaterial()->color}});
    }
    Flatten(_sorting, _sprites);
}

void Renderer::CollectParticles(const FrameContext& frame, RenderRegistry& registry) {
    _sorting.clear();
    _glows.clear();
    for (ParticleSystem* system : registry.List<ParticleSystem>()) {
        if (!frame.DrawsLayer(system->gameObject().Layer())) continue;
        for (const ParticleSystem::Particle& p : system->Particles()) {
            const float t = Mathf::Clamp01(p.age / p.lifetime);
            // The factor runs from 1 at birth to endSize at death: with endSize 0, a particle
            // halfway through its life has half its size.
            const float size = p.size * Mathf::Lerp(1.0f, system->endSize, t);
            const Vec3 centre = system->WorldPosition(p);
            if (!frame.Visible(centre, size)) continue;
            // Turns the quad within the camera plane, so particles face the viewer whatever their
            // rotation.
            const float c = std::cos(p.rotation), s = std::sin(p.rotation);
            const QuadInstance quad{centre,
                                    static_cast<float>(system->additive ? QuadShape::Soft : QuadShape::Circle),
                                    (frame.cameraRight * c + frame.cameraUp * s) * size,
                                    0,
                                    (frame.cameraUp * c - frame.cameraRight * s) * size,
                                    0,
                                    Color::Lerp(p.color, p.color * system->endColor, t)};
            // Additive light gives the same sum in any order, so glows skip the depth sort.
            if (system->additive) _glows.push_back(quad);
            else _sorting.push_back({frame.Depth(centre), quad});
            // Counted after culling and once per camera, so a particle seen by two cameras counts
            // twice.
            ++_stats.particles;
        }
    }
    Flatten(_sorting, _particles);
}

void Renderer::RenderCamera(Camera& camera, RenderRegistry& registry) {
    const FrameContext frame = ContextFor(camera, registry);
    if (camera.targetTexture) {
        // If the target can't be bound, the camera is skipped, so its picture doesn't land in
        // whichever framebuffer was bound before.
        if (!_targets.Bind(camera.targetTexture)) return;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, static_cast<GLsizei>(frame.viewportWidth), static_cast<GLsizei>(frame.viewportHeight));
    const Color bg = camera.backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    // glClear respects the depth mask: if an earlier pass left it off, the depth buffer would keep
    // its old values.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Meshes are wound clockwise seen from outside, as the left-handed world has them.
    glFrontFace(GL_CW);

    _shadows.clear();
    // Must run before the mesh draws and the shadow quads, as it gathers what they use.
    _meshes.Collect(frame, registry, _shadows);
    _floors.Draw(frame, registry);
    _meshes.DrawOpaque(frame);
    _meshes.DrawOutlines(frame);
    // Blended passes start here, after the solid surfaces, so that they mix with finished colours
    // behind them. The glows come last and add to everything already drawn.
    _quads.Draw(frame, _shadows, false);
    _meshes.DrawTransparent(frame);
    CollectSprites(frame, registry);
    _quads.Draw(frame, _sprites, false);
    _trails.Draw(frame, registry);
    CollectParticles(frame, registry);
    _quads.Draw(frame, _particles, false);
    _quads.Draw(frame, _glows, true);

    // Copied only now, when all passes of this camera are in the texture.
    if (camera.targetTexture && camera.targetTexture->readBack) RenderTargetCache::ReadBack(*camera.targetTexture);
}

void Renderer::Render() {
    _stats = {};
    RenderRegistry& registry = RenderRegistry::Current();
    // A copy, so sorting by depth leaves the registry's enabled order alone.
    std::vector<Camera*> cameras = registry.List<Camera>();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        // Cameras with a target texture go first, so the interface can show this frame's picture.
        // A texture camera of depth 5 thus precedes a screen camera of depth 0; within each group
        // the lower depth is drawn first.
        if (bool(a->targetTexture) != bool(b->targetTexture)) return bool(a->targetTexture);
        return a->depth < b->depth;
    });
    bool screenDrawn = false;
    for (Camera* camera : cameras) {
        RenderCamera(*camera, registry);
        screenDrawn = screenDrawn || !camera->targetTexture;
    }
    // The last camera may have left its texture bound and its own viewport set.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::Width(), Screen::Height());
    // With no screen camera nothing has cleared the screen yet, and the interface would be drawn
    // over old contents.
    if (!screenDrawn) {
        glClearColor(Palette::Background.r, Palette::Background.g, Palette::Background.b, 1);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (auto* ui = World::Instance().FindService<UiSystem>()) _overlayPass.Draw(ui->BuildDrawList(), Screen::Width(), Screen::Height(), _stats);
    // Drawn after the interface, so it covers it.
    if (_overlay) _overlayPass.Draw(*_overlay, Screen::Width(), Screen::Height(), _stats);
    _overlayPass.EndFrame();
    // Housekeeping waits until all cameras and overlays of the frame are drawn.
    _meshes.CollectGarbage();
    _targets.Collect();
}

// Reads what the default framebuffer holds at the moment of the call, so the frame must have been
// rendered before.
Image2D Renderer::ReadScreen() const {
    Image2D image;
    image.width = Screen::Width();
    image.height = Screen::Height();
    const auto row = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(image.height));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    // GL delivers the bottom row first, while the image starts at the top: at height 3, row 0 is
    // taken from row 2.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * row,
                    bottomUp.data() + static_cast<std::size_t>(image.height - 1 - y) * row, row);
    // Blending can leave any alpha in the framebuffer; forcing 255 makes the picture opaque.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    image.version = 1;
    return image;
}

}  // namespace petri
