#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/platform/Haptics.h"

namespace petri {

// A vibration pattern to play on a hit or a blast, unless the player switched haptics off.
class Haptic : public FieldComponent<Haptic> {
public:
    template <class V>
    void Fields(V& v) {
        v("_type", _type);
    }

    // The player's haptics switch; a record without settings gets them, with haptics on.
    static bool CheckHaptics();
    void Activate() { Activate(_type); }
    void Activate(HapticPatterns type);

    HapticPatterns Type() const { return _type; }

private:
    HapticPatterns _type = HapticPatterns::RigidImpact;
};

}  // namespace petri
