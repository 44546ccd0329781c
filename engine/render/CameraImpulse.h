#pragma once
#include "engine/assets/FieldComponent.h"

namespace petri {

// A source of camera shakes: each GenerateImpulse starts a shake of `amplitude` times the force,
// at `frequency`, dying away over `duration` seconds of game time.
class CameraImpulse : public FieldComponent<CameraImpulse> {
public:
    float amplitude = 0.25f;
    float frequency = 12;
    float duration = 0.35f;

    void GenerateImpulse(float force = 1);

    template <class V>
    void Fields(V& v) {
        v("amplitude", amplitude);
        v("frequency", frequency);
        v("duration", duration);
    }
};

}  // namespace petri
