#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace petri {

// The scene's directional light, shining along its object's forward, with the ambient light of
// the sky (lighting faces that look up) and of the ground (faces that look down). The first
// enabled one lights the scene; with none, a soft light from the upper left does.
class Light : public FieldComponent<Light> {
public:
    // Together they light a floor facing up at about 1, so colours show as the palette has them.
    static constexpr Color kColor{1.0f, 0.97f, 0.92f, 1.0f};
    static constexpr float kIntensity = 0.55f;
    static constexpr Color kAmbientSky{0.58f, 0.61f, 0.67f, 1.0f};
    static constexpr Color kAmbientGround{0.34f, 0.31f, 0.30f, 1.0f};

    Color color = kColor;
    float intensity = kIntensity;
    Color ambientSky = kAmbientSky;
    Color ambientGround = kAmbientGround;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("color", color);
        v("intensity", intensity);
        v("ambientSky", ambientSky);
        v("ambientGround", ambientGround);
    }
};

}  // namespace petri
