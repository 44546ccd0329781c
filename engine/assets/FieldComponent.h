#pragma once
#include "engine/assets/FieldRemapper.h"
#include "engine/scene/Component.h"

namespace petri {

// Base of every registered component kind: its field list (a public `Fields`) also remaps references
// when the component is copied. A kind deriving from another registered kind names it as Base and
// lists the base's fields first (`Base::Fields(v)`).
template <class Self, class Base = Component>
class FieldComponent : public Base {
public:
    using FieldListOwner = Self;

    void OnCloned(const CloneMap& map) override {
        Base::OnCloned(map);
        FieldRemapper remapper(map);
        static_cast<Self&>(*this).Fields(remapper);
    }
};

}  // namespace petri
