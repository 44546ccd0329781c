#pragma once
#include "engine/assets/FieldComponent.h"

namespace petri {

// Makes the colliders of its object and of the objects below it a body whose contacts are
// reported; a pair of colliders with no rigidbody between them never reports. No dynamics run, so
// the flags are kept as data for the game to read.
class Rigidbody : public FieldComponent<Rigidbody> {
public:
    template <class V>
    void Fields(V& v) {
        v("isKinematic", isKinematic);
        v("useGravity", useGravity);
    }

    bool isKinematic = false;
    bool useGravity = true;
};

}  // namespace petri
