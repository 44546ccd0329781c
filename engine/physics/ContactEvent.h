#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/ContactPoint.h"
#include "engine/scene/Ref.h"

namespace petri {

class Collider;

// One pair's news of one step. Each collider comes with the serial of the registration it touched
// under, so a collider that left the world since is recognised.
struct ContactEvent {
    enum class Phase { Enter, Stay, Exit };

    Phase phase = Phase::Enter;
    bool trigger = false;
    Ref<Collider> first;
    Ref<Collider> second;
    std::uint32_t firstSerial = 0;
    std::uint32_t secondSerial = 0;
    std::vector<ContactPoint> contacts;  // seen from first; solid pairs only
};

}  // namespace petri
