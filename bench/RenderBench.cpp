/*
 * Times whole frames drawn into a hidden window, with the GPU's work included. The window comes
 * first, as the renderer needs its GL context, and a failure of either skips the benchmark. The
 * scene is then filled with a camera, a light, a floor, germs, a standing cloud of particles and
 * an overlay of quads. One frame runs untimed before the loop, and the renderer's statistics are
 * read after it.
 */
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <cstdlib>

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/FloorRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Materials.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace petri {
namespace {

// A germ: a body with two smaller blobs on it, each renderer with a material of its own.
void AddEnemy(int index, const std::shared_ptr<Material>& material) {
    GameObject& body = GameObject::Create("Enemy");
    // Lays the germs out in rows of 25, so 500 make 20 rows. Index 27 is column 2 of row 1: x =
    // 1.1 - 6.8 = -5.7 and z = 1.1 - 11 = -9.9.
    body.transform().SetPosition({static_cast<float>(index % 25) * 0.55f - 6.8f, 0.5f, static_cast<float>(index / 25) * 1.1f - 11});
    body.transform().SetLocalScale(Vec3::One() * 0.5f);
    body.AddComponent<MeshRenderer>(PrimitiveType::Sphere, material).material();
    for (float side : {-0.3f, 0.3f}) {
        GameObject& blob = GameObject::Create("Blob", &body.transform());
        blob.transform().SetLocalPosition({side, 0.35f, 0.1f});
        // Relative to the body's scale of 0.5, so a blob ends up at 0.2.
        blob.transform().SetLocalScale(Vec3::One() * 0.4f);
        blob.AddComponent<MeshRenderer>(PrimitiveType::Capsule, material);
    }
}

// One drawn frame of a busy level: 500 germs (1 500 mesh renderers), 1 000 particles and 200
// interface quads, offscreen. Counters: draw calls and instances per frame.
void BM_RenderBusyFrame(benchmark::State& state) {
    // Must be set before the window opens, since SDL reads it when its video starts; the 1
    // replaces an existing value.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const auto window = Window::Open({.visible = false, .vsync = false}).window;
    if (!window) {
        state.SkipWithError("no OpenGL ES 3.0 context");
        return;
    }
    // Declared after the window, so it is destroyed first, while the window still exists.
    World world;
    window->UpdateScreen();
    Renderer& renderer = world.Service<Renderer>();
    if (!renderer.Init()) {
        state.SkipWithError("the renderer does not start");
        return;
    }
    GameObject& eye = GameObject::Create("Camera");
    eye.transform().SetPositionAndRotation({0, 26, -14}, Quat::Euler(62, 0, 0));
    eye.AddComponent<Camera>().fieldOfView = 50;
    GameObject::Create("Sun").AddComponent<Light>().transform().SetRotation(Quat::Euler(55, 35, 0));
    GameObject::Create("Dish").AddComponent<FloorRenderer>().size = {14, 24};
    const auto germ = world.Service<Materials>().Get("Kokka");
    for (int i = 0; i < 500; ++i) AddEnemy(i, germ);

    ParticleSystem& sparks = GameObject::Create("Sparks").AddComponent<ParticleSystem>();
    // One burst of 1 000 at time 0 replaces steady emission; the huge lifetime and zero speed keep
    // the count and places constant across frames.
    sparks.rateOverTime = 0;
    sparks.bursts = {{0, 1000}};
    sparks.startLifetime = 1e6f;
    sparks.startSpeed = 0;
    sparks.shape = ParticleShape::Sphere;
    sparks.radius = 6;

    DrawList2D list;
    // Ten quads to a row with gaps of 10: i = 23 spans x 210 to 270 and y 120 to 170.
    for (int i = 0; i < 200; ++i)
        list.quads.push_back({.x0 = static_cast<float>(i % 10) * 70, .y0 = static_cast<float>(i / 10) * 60,
                              .x1 = static_cast<float>(i % 10) * 70 + 60, .y1 = static_cast<float>(i / 10) * 60 + 50,
                              .color = Palette::Panel, .cornerRadius = 12});
    renderer.SetOverlay(&list);
    world.Frame(1.0 / 60);

    for (auto _ : state) {
        world.Frame(1.0 / 60);
        // Waits until the GPU is done; otherwise the timing could cover little more than issuing
        // the commands.
        glFinish();
    }
    state.counters["drawCalls"] = renderer.Stats().drawCalls;
    state.counters["meshInstances"] = renderer.Stats().meshInstances;
    state.counters["particles"] = renderer.Stats().particles;
    state.counters["interfaceQuads"] = renderer.Stats().interfaceQuads;
}
// Wall time decides the iteration count, and CPU time covers all threads of the process, including
// those a driver may start.
BENCHMARK(BM_RenderBusyFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace petri
