#pragma once
#include <string>

#include "engine/core/Color.h"

namespace petri {

// How a bar's fill looks: a sprite of the sheet (empty for a plain fill) and its colour.
struct HealthBarSprite {
    std::string sprite;
    Color color = Color::White();

    template <class V>
    void Fields(V& v) {
        v("sprite", sprite);
        v("color", color);
    }
};

}  // namespace petri
