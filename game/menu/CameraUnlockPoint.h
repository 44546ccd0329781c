#pragma once
#include "engine/assets/FieldComponent.h"
#include "game/core/LocomotiveType.h"

namespace petri {

// Marks, in the menu scene, where the unlock camera stands to present a locomotive.
class CameraUnlockPoint : public FieldComponent<CameraUnlockPoint> {
public:
    template <class V>
    void Fields(V& v) {
        v("type", type);
    }

    LocomotiveType type = LocomotiveType::Ram;
};

}  // namespace petri
