#pragma once
#include <vector>

namespace petri {

// A value at a point of a curve.
struct CurveKey {
    float time = 0;
    float value = 0;

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("value", value);
    }
};

// A float curve: linear between its keys (in time order), flat before the first and after the last.
struct Curve {
    std::vector<CurveKey> keys{{0, 0}, {1, 1}};

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    template <class V>
    void Fields(V& v) {
        v("keys", keys);
    }
};

}  // namespace petri
