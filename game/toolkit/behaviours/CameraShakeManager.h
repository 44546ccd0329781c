#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/render/CameraImpulse.h"
#include "engine/scene/Ref.h"

namespace petri {

// Shakes the follow camera once per hit on the train, with the impulse source's own settings.
class CameraShakeManager : public FieldComponent<CameraShakeManager> {
public:
    template <class V>
    void Fields(V& v) {
        v("_impulseSource", _impulseSource);
    }

    // The value (the damage of the hit) does not change the shake.
    void Shake(float /*value*/) {
        if (_impulseSource) _impulseSource->GenerateImpulse();
    }

private:
    Ref<CameraImpulse> _impulseSource;
};

}  // namespace petri
