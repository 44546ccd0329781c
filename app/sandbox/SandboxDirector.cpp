/*
 * Drives the moving parts of the sandbox from timers and the joystick. Update adds the frame's
 * time to two counters, one for dropping a body with its splash and one for blinking the outline,
 * then pulses the shield, steers the probe and refreshes the interface. The body counter also
 * feeds the timer ring, so the ring is set after the counter has been advanced. The references
 * come from whoever builds the scene, and one left empty switches off its own effect.
 */
#include "app/sandbox/SandboxDirector.h"

#include <cmath>

#include "app/sandbox/FadeOut.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace petri {
namespace {

constexpr float kBodyInterval = 1.2f;
constexpr float kOutlineInterval = 2.0f;
constexpr float kProbeSpeed = 5;

const ColorFamily* const kGerms[] = {&Palette::Kokka, &Palette::Infusoria, &Palette::Ranger, &Palette::Worm, &Palette::Summoner};

}  // namespace

void SandboxDirector::Shake() {
    if (impulse) impulse->GenerateImpulse(1.5f);
}

void SandboxDirector::SpawnBody(Vec3 position, Color color) {
    GameObject& body = GameObject::Create("DeadBody");
    body.transform().SetPosition(position);
    // The quarter turn about x lays the sprite flat on the floor; the random one varies how it
    // points.
    body.transform().SetRotation(Quat::Euler(90, Random::Range(0.0f, 360.0f), 0));
    body.transform().SetLocalScale(Vec3::One() * 1.6f);
    body.AddComponent<SpriteRenderer>(color.WithAlpha(0.85f), SpriteShape::Blob);
    body.AddComponent<FadeOut>(3.0f);
}

void SandboxDirector::SpawnSplash(Vec3 position, Color color) {
    GameObject& splash = GameObject::Create("Splash");
    splash.transform().SetPosition(position + Vec3{0, 0.4f, 0});
    ParticleSystem& particles = splash.AddComponent<ParticleSystem>();
    particles.shape = ParticleShape::Hemisphere;
    particles.duration = 0.2f;
    // With no steady rate, the 24 particles of the burst at time 0 are all that come out.
    particles.rateOverTime = 0;
    particles.bursts = {{0, 24}};
    particles.startSpeed = {2, 5};
    particles.startSize = {0.15f, 0.35f};
    particles.startLifetime = {0.4f, 0.8f};
    particles.gravityModifier = 0.6f;
    particles.startColor = color;
    particles.endSize = 0.3f;
    particles.stopAction = ParticleStopAction::Destroy;
}

void SandboxDirector::SteerProbe() {
    if (!joystick || !probe) return;
    const Vec2 stick = joystick->Direction();
    // Below a push of 0.01 the probe keeps its heading, and LookRotation is not given a zero
    // direction.
    if (stick.SqrMagnitude() < 1e-4f) return;
    const Vec3 move{stick.x, 0, stick.y};
    // The stick's length scales the speed: half a push moves the probe 2.5 units a second.
    Vec3 next = probe->Position() + move * (kProbeSpeed * Time::DeltaTime());
    next.x = Mathf::Clamp(next.x, -6.0f, 6.0f);
    next.z = Mathf::Clamp(next.z, -11.0f, 11.0f);
    probe->SetPosition(next);
    probe->SetRotation(Quat::LookRotation(move));
}

void SandboxDirector::Update() {
    _bodyTimer += Time::DeltaTime();
    if (_bodyTimer >= kBodyInterval) {
        // Subtracting keeps the remainder, so 1.25 s leaves 0.05 s towards the next body and the
        // rhythm does not drift.
        _bodyTimer -= kBodyInterval;
        const ColorFamily& germ = *kGerms[_spawned++ % std::size(kGerms)];
        const Vec3 where{Random::Range(-5.0f, 5.0f), 0, Random::Range(-9.0f, -2.0f)};
        SpawnBody(where, germ.base);
        SpawnSplash(where, germ.light);
    }
    _outlineTimer += Time::DeltaTime();
    if (_outlineTimer >= kOutlineInterval && outline) {
        _outlineTimer -= kOutlineInterval;
        outline->SetEnabled(!outline->Enabled());
    }
    // Swings between 0.4 and 2.0, about once in 2.1 seconds.
    if (shield) shield->SetFloat(Material::kFresnelPower, 1.2f + std::sin(Time::Seconds() * 3) * 0.8f);
    SteerProbe();
    if (timerRing) timerRing->SetFillAmount(_bodyTimer / kBodyInterval);
    if (status) {
        const auto* renderer = World::Instance().FindService<Renderer>();
        auto& registry = RenderRegistry::Current();
        status->SetText(renderer ? fmt::format("<color=#9FE8FF>{}</color> meshes   <color=#9FE8FF>{}</color> particles   "
                                               "<color=#9FE8FF>{}</color> draw calls",
                                               renderer->Stats().meshInstances, renderer->Stats().particles,
                                               renderer->Stats().drawCalls)
                                 : fmt::format("{} renderers, headless", registry.List<MeshRenderer>().size()));
    }
}

void SandboxDirector::LateUpdate() {
    if (rig) rig->ManualUpdate();
}

}  // namespace petri
