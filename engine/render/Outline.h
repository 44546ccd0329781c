#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace petri {

// A coloured outline around every mesh renderer of its object and its children while enabled
// (frozen and recruited germs). OutlineWidth is in pixels of a 720-pixel-wide screen.
class Outline : public FieldComponent<Outline> {
public:
    Color OutlineColor = Color::White();
    float OutlineWidth = 2;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("OutlineColor", OutlineColor);
        v("OutlineWidth", OutlineWidth);
    }
};

}  // namespace petri
