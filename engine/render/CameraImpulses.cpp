#include "engine/render/CameraImpulses.h"

#include <cmath>

#include "engine/scene/Time.h"

namespace petri {
namespace {

// A phase in [0, 2 pi) per axis and impulse, so impulses do not add up in step.
float Phase(std::uint32_t seed, std::uint32_t axis) {
    std::uint32_t h = seed * 747796405u + axis * 2891336453u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    return static_cast<float>(h % 6283u) / 1000.0f;
}

}  // namespace

void CameraImpulses::Add(float amplitude, float frequency, float duration) {
    _impulses.push_back({Time::SecondsPrecise(), amplitude, frequency, duration, ++_count});
}

Vec3 CameraImpulses::Offset(double now) {
    std::erase_if(_impulses, [now](const Impulse& i) { return now - i.start >= i.duration; });
    Vec3 sum;
    for (const Impulse& i : _impulses) {
        const auto t = static_cast<float>(now - i.start);
        if (t < 0) continue;
        const float fade = 1 - t / i.duration;
        const float strength = i.amplitude * fade * fade;
        const float w = 2 * Mathf::PI * i.frequency * t;
        // Slightly different rates per axis keep the shake from tracing a line.
        sum += Vec3{std::sin(w + Phase(i.seed, 0)), 0.6f * std::sin(1.31f * w + Phase(i.seed, 1)),
                    std::sin(0.87f * w + Phase(i.seed, 2))} * strength;
    }
    return sum;
}

}  // namespace petri
