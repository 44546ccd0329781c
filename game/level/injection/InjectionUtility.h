#pragma once
#include "engine/assets/FieldComponent.h"

namespace petri {

// Marks the object that carries a scene's injection set-up; it has no behaviour.
class InjectionUtility : public FieldComponent<InjectionUtility> {
public:
    template <class V>
    void Fields(V&) {}
};

}  // namespace petri
