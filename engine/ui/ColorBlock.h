#pragma once
#include "engine/core/Color.h"

namespace petri {

// The tints a control gives its target graphic in each state.
struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
    Color disabledColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};

    template <class V>
    void Fields(V& v) {
        v("normalColor", normalColor);
        v("pressedColor", pressedColor);
        v("disabledColor", disabledColor);
    }
};

}  // namespace petri
