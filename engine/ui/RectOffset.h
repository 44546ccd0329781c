#pragma once

namespace petri {

// Space kept free inside a rectangle's edges.
struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    template <class V>
    void Fields(V& v) {
        v("left", left);
        v("right", right);
        v("top", top);
        v("bottom", bottom);
    }
};

}  // namespace petri
