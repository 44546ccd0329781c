/*
 * Passes a shake, its amplitude scaled by the force, to the world's CameraImpulses service.
 */
#include "engine/render/CameraImpulse.h"

#include "engine/render/CameraImpulses.h"

namespace petri {

void CameraImpulse::GenerateImpulse(float force) {
    // A shake without a positive duration is dropped.
    if (duration <= 0) return;
    World::Instance().Service<CameraImpulses>().Add(amplitude * force, frequency, duration);
}

}  // namespace petri
