#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Vec3.h"
#include "engine/scene/World.h"

namespace petri {

// The camera shakes of a world: every impulse generated and still ringing. Camera rigs add their
// sum to the camera's position.
class CameraImpulses : public WorldService {
public:
    struct Impulse {
        double start;
        float amplitude;  // world units at the peak
        float frequency;  // shakes per second
        float duration;   // seconds until it has died away
        std::uint32_t seed;
    };

    void Add(float amplitude, float frequency, float duration);
    // The sum of the impulses at this game time; finished ones are dropped.
    Vec3 Offset(double now);
    std::size_t ActiveCount() const { return _impulses.size(); }

private:
    std::vector<Impulse> _impulses;
    std::uint32_t _count = 0;
};

}  // namespace petri
