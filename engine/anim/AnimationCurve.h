#pragma once
#include <algorithm>
#include <vector>

namespace petri {

// A designer's curve of one value over time: keys in time order, straight lines between them, the
// first value before the first key and the last after the last. Without keys it is the line y = t.
struct AnimationCurve {
    struct Key {
        float time = 0.0f;
        float value = 0.0f;

        template <class V>
        void Fields(V& v) {
            v("time", time);
            v("value", value);
        }
    };

    std::vector<Key> keys{};

    template <class V>
    void Fields(V& v) {
        v("keys", keys);
    }

    float Evaluate(float time) const {
        if (keys.empty()) return time;
        if (time <= keys.front().time) return keys.front().value;
        if (time >= keys.back().time) return keys.back().value;
        const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                           [](float t, const Key& key) { return t < key.time; });
        const Key& a = *(next - 1);
        const Key& b = *next;
        const float span = b.time - a.time;
        return span <= 0.0f ? b.value : a.value + (b.value - a.value) * (time - a.time) / span;
    }
};

}  // namespace petri
