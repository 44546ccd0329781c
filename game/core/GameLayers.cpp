/*
 * Looks up layers by name once, on first call, and keeps the result for the run.
 */
#include "game/core/GameLayers.h"

#include "engine/physics/Physics.h"

namespace petri::GameLayers {

int Enemy() {
    static const int layer = Physics::NameToLayer("Enemy");
    return layer;
}

int Wall() {
    static const int layer = Physics::NameToLayer("Wall");
    return layer;
}

int Pickup() {
    static const int layer = Physics::NameToLayer("Pickup");
    return layer;
}

// Returns a bit mask joining two layers, whereas the functions above return a plain layer index.
std::uint32_t Cars() {
    static const std::uint32_t layers = LayerBit(Physics::NameToLayer("Train")) | LayerBit(Physics::NameToLayer("Wagon"));
    return layers;
}

}  // namespace petri::GameLayers
