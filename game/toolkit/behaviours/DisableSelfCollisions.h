#pragma once
#include "engine/assets/FieldComponent.h"

namespace petri {

// The colliders of one object and its children never touch each other.
class DisableSelfCollisions : public FieldComponent<DisableSelfCollisions> {
public:
    template <class V>
    void Fields(V&) {}

    void Awake() override;
};

}  // namespace petri
