/*
 * Runs the life of each particle: every Update ages, culls and moves the living ones, then emits
 * the bursts and the rate share that fell due. Emitting and playing are separate states: emission
 * ends first, and the run finishes, with its stop action, once the last particle is gone. While
 * enabled, the component is listed in the RenderRegistry, where the renderer finds it.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/render/RenderRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace petri {
namespace {

constexpr float kGravity = 9.81f;

}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) system->PlayThis();
}

void ParticleSystem::Stop(bool clear) {
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) system->StopThis(clear);
}

void ParticleSystem::PlayThis() {
    // A system that is still emitting isn't restarted. One that stopped but has living particles
    // starts a new run and keeps them.
    if (_run.emitting) return;
    _run.playing = true;
    _run.emitting = true;
    _run.time = 0;
    _run.emitDebt = 0;
    _run.burstFired.assign(bursts.size(), false);
}

// Leaves playing set, so the next Simulate that finds no particle left calls Finish, even after a
// clear.
void ParticleSystem::StopThis(bool clear) {
    _run.emitting = false;
    if (clear) _run.particles.clear();
}

void ParticleSystem::Clear() { _run.particles.clear(); }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
    if (simulationSpace == ParticleSpace::World) return particle.position;
    return transform().Position() + transform().Rotation() * particle.position;
}

void ParticleSystem::OnEnable() {
    RenderRegistry::Current().Add(*this);
    if (playOnAwake) PlayThis();
}

void ParticleSystem::OnDisable() {
    RenderRegistry::Current().Remove(*this);
    // Resetting playing here ends the run without Finish, so disabling triggers no stop action.
    _run.playing = _run.emitting = false;
    _run.particles.clear();
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Simulate(float dt) {
    const Vec3 fall = Vec3::Down() * (kGravity * gravityModifier * dt);
    // Ageing and moving come before emission, so a new particle stays at its start point with age
    // 0 until the next step.
    std::erase_if(_run.particles, [dt](Particle& p) {
        p.age += dt;
        return p.age >= p.lifetime;
    });
    for (Particle& p : _run.particles) {
        p.velocity += fall;
        p.position += p.velocity * dt;
    }

    if (_run.emitting) {
        const float end = _run.time + dt;
        // Bursts set after Play count as not fired yet.
        _run.burstFired.resize(bursts.size(), false);
        for (std::size_t i = 0; i < bursts.size(); ++i)
            if (!_run.burstFired[i] && bursts[i].time <= end) {
                _run.burstFired[i] = true;
                Emit(bursts[i].count);
            }
        // Carries the fraction of a particle over between steps. At rate 10 and dt 0.016 each step
        // adds 0.16; the seventh reaches 1.12, emits one and keeps 0.12.
        _run.emitDebt += rateOverTime * dt;
        const int due = static_cast<int>(_run.emitDebt);
        _run.emitDebt -= static_cast<float>(due);
        Emit(due);
        _run.time = end;
        if (_run.time >= duration) {
            if (looping) {
                // Keeps the overshoot so that cycles don't drift: with duration 1, a time of 1.02
                // wraps to 0.02. A duration of zero restarts at 0, as fmod by zero gives NaN.
                _run.time = duration > 0 ? std::fmod(_run.time, duration) : 0;
                _run.burstFired.assign(bursts.size(), false);
            } else {
                _run.emitting = false;
            }
        }
    }
    // Particles from Emit alone, without Play, never lead to Finish because playing is false.
    if (_run.playing && !IsAlive()) Finish();
}

void ParticleSystem::Finish() {
    // Cleared before the action, so an onStopped listener can call Play again and the new run
    // keeps its state.
    _run.playing = false;
    switch (stopAction) {
        case ParticleStopAction::None: break;
        case ParticleStopAction::Disable: gameObject().SetActive(false); break;
        case ParticleStopAction::Destroy: World::Instance().Destroy(gameObject()); break;
        case ParticleStopAction::Callback: onStopped.Invoke(); break;
    }
}

void ParticleSystem::EmitOne() {
    // At the cap, further particles are dropped, not postponed; a burst still counts as fired.
    if (static_cast<int>(_run.particles.size()) >= maxParticles) return;
    Vec3 direction;
    Vec3 offset;
    const float spin = Next01() * 2.0f * Mathf::PI;
    switch (shape) {
        case ParticleShape::Sphere:
        case ParticleShape::Hemisphere: {
            // A uniform height with a uniform spin spreads directions evenly over the sphere; the
            // hemisphere mirrors the lower half up.
            const float y = Next01() * 2.0f - 1.0f;
            const float ring = std::sqrt(Mathf::Max(0.0f, 1.0f - y * y));
            direction = {ring * std::cos(spin), shape == ParticleShape::Hemisphere ? Mathf::Abs(y) : y, ring * std::sin(spin)};
            offset = direction * (radius * Next01());
            break;
        }
        case ParticleShape::Cone: {
            const float tilt = angle * Mathf::Deg2Rad * Next01();
            direction = {std::sin(tilt) * std::cos(spin), std::cos(tilt), std::sin(tilt) * std::sin(spin)};
            // The square root spreads start points evenly over the disc. Sharing spin with the
            // direction makes each particle lean outward from where it starts.
            const float r = radius * std::sqrt(Next01());
            offset = {r * std::cos(spin), 0, r * std::sin(spin)};
            break;
        }
        case ParticleShape::Circle:
            direction = {std::cos(spin), 0, std::sin(spin)};
            offset = direction * (radius * Next01());
            break;
    }
    Particle p{};
    p.velocity = direction * Draw(startSpeed);
    p.position = offset;
    // World particles take the object's pose once, at birth, and then no longer follow it. Local
    // ones stay in its frame, and WorldPosition applies the current pose on each read.
    if (simulationSpace == ParticleSpace::World) {
        const Quat rotation = transform().Rotation();
        p.position = transform().Position() + rotation * offset;
        p.velocity = rotation * p.velocity;
    }
    p.color = startColor;
    p.size = Draw(startSize);
    p.rotation = Draw(startRotation);
    // The floor keeps the lifetime above zero, since the renderer divides age by it.
    p.lifetime = Mathf::Max(Draw(startLifetime), 1e-3f);
    _run.particles.push_back(p);
}

float ParticleSystem::Next01() {
    // xorshift32: tiny, fast and plenty for sparks.
    _run.random ^= _run.random << 13;
    // The state must never be zero, or it would stay zero; the seed is made odd for that. The top
    // 24 bits fit a float exactly, so the result is at least 0 and below 1.
    _run.random ^= _run.random >> 17;
    _run.random ^= _run.random << 5;
    return static_cast<float>(_run.random >> 8) / 16777216.0f;
}

}  // namespace petri
