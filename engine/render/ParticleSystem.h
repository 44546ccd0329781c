#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Vec3.h"
#include "engine/render/VisualSeed.h"
#include "engine/scene/Component.h"

namespace petri {

// Where new particles start and which way they fly, in the object's frame.
enum class ParticleShape {
    Sphere,      // every direction, from inside `radius`
    Hemisphere,  // the upper half of that
    Cone,        // up (local y) within `angle` degrees, from a disc of `radius`
    Circle,      // outward in the x-z plane, from inside `radius`
};
// What happens once a stopped system has no particle left.
// Callback raises onStopped, for an owner that decides what a finished effect becomes.
enum class ParticleStopAction { None, Disable, Destroy, Callback };
enum class ParticleSpace { Local, World };

template <>
struct EnumTable<ParticleShape> {
    static constexpr std::pair<ParticleShape, std::string_view> entries[] = {
        {ParticleShape::Sphere, "Sphere"}, {ParticleShape::Hemisphere, "Hemisphere"}, {ParticleShape::Cone, "Cone"},
        {ParticleShape::Circle, "Circle"}};
};
template <>
struct EnumTable<ParticleStopAction> {
    static constexpr std::pair<ParticleStopAction, std::string_view> entries[] = {
        {ParticleStopAction::None, "None"}, {ParticleStopAction::Disable, "Disable"}, {ParticleStopAction::Destroy, "Destroy"},
        {ParticleStopAction::Callback, "Callback"}};
};
template <>
struct EnumTable<ParticleSpace> {
    static constexpr std::pair<ParticleSpace, std::string_view> entries[] = {{ParticleSpace::Local, "Local"},
                                                                             {ParticleSpace::World, "World"}};
};

// A value drawn between two constants for each particle; one number makes both ends.
struct MinMax {
    float min = 0;
    float max = 0;
    MinMax() = default;
    MinMax(float value) : min(value), max(value) {}
    MinMax(float low, float high) : min(low), max(high) {}
    template <class V>
    void Fields(V& v) {
        v("min", min);
        v("max", max);
    }
};

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 10;
    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("count", count);
    }
};

// Sparks, puffs and splashes: particles emitted at a rate and in bursts over `duration` seconds
// (repeating when looping), each with a start colour, size, speed, rotation (radians) and
// lifetime, falling with gravity and fading toward `endColor` (a tint of the start colour) and
// `endSize` (a factor) over its life. Simulated in Update on game time, with or without a window;
// its randomness is its own, so effects never disturb the game's random stream.
class ParticleSystem : public FieldComponent<ParticleSystem> {
public:
    struct Particle {
        Vec3 position;  // in the simulation space
        Vec3 velocity;
        Color color;
        float size;
        float rotation;
        float age;
        float lifetime;
    };

    float duration = 1;
    bool looping = false;
    bool playOnAwake = true;
    MinMax startLifetime = 1;
    MinMax startSpeed = 5;
    MinMax startSize = 0.3f;
    MinMax startRotation = 0;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    float endSize = 1;
    float gravityModifier = 0;
    ParticleSpace simulationSpace = ParticleSpace::World;
    int maxParticles = 1000;
    ParticleStopAction stopAction = ParticleStopAction::None;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float radius = 0.2f;
    float angle = 25;
    // Light adds up (sparks, glows) instead of covering what is behind.
    bool additive = false;
    // Raised when a run ends with the Callback stop action.
    Event<> onStopped;

    // Play and Stop act on the particle systems of the children too.
    void Play();
    // Ends emission; the living particles finish their lives unless cleared.
    void Stop(bool clear = false);
    void Clear();
    void Emit(int count);
    bool IsPlaying() const { return _run.playing; }
    bool IsEmitting() const { return _run.emitting; }
    bool IsAlive() const { return _run.emitting || !_run.particles.empty(); }
    std::size_t ParticleCount() const { return _run.particles.size(); }
    const std::vector<Particle>& Particles() const { return _run.particles; }
    // Where a particle is in the world.
    Vec3 WorldPosition(const Particle& particle) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("duration", duration);
        v("looping", looping);
        v("playOnAwake", playOnAwake);
        v("startLifetime", startLifetime);
        v("startSpeed", startSpeed);
        v("startSize", startSize);
        v("startRotation", startRotation);
        v("startColor", startColor);
        v("endColor", endColor);
        v("endSize", endSize);
        v("gravityModifier", gravityModifier);
        v("simulationSpace", simulationSpace);
        v("maxParticles", maxParticles);
        v("stopAction", stopAction);
        v("rateOverTime", rateOverTime);
        v("bursts", bursts);
        v("shape", shape);
        v("radius", radius);
        v("angle", angle);
        v("additive", additive);
    }

private:
    // What a run of the system changes. A copy (Instantiate) starts afresh, with a generator of
    // its own, whatever the original was doing.
    struct Run {
        std::vector<Particle> particles;
        std::vector<bool> burstFired;
        float time = 0;
        float emitDebt = 0;
        bool playing = false;
        bool emitting = false;
        std::uint32_t random = VisualSeed().value | 1u;
        Run() = default;
        Run(const Run&) : Run() {}
        Run& operator=(const Run&) = delete;
    };

    void PlayThis();
    void StopThis(bool clear);
    void Simulate(float dt);
    void EmitOne();
    void Finish();
    float Next01();
    float Draw(const MinMax& range) { return Mathf::Lerp(range.min, range.max, Next01()); }

    Run _run;
};

}  // namespace petri
