#pragma once
#include <string>
#include <vector>

#include "engine/anim/VectorKey.h"

namespace petri {

class Transform;

// Keys of one transform of a clip, found by its path under the animated object ("" is the object
// itself): local position, local rotation as Euler angles, local scale. A list without keys leaves
// that part of the transform alone; between keys the values are interpolated linearly.
struct TransformTrack {
    std::string path{};
    std::vector<VectorKey> position{};
    std::vector<VectorKey> rotation{};
    std::vector<VectorKey> scale{};

    template <class V>
    void Fields(V& v) {
        v("path", path);
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
    }

    // The time of the last key.
    float Length() const;
    void Apply(Transform& target, float time) const;
    // The value at a time of keys in time order: the first before them, the last after them.
    static Vec3 Sample(const std::vector<VectorKey>& keys, float time);
    // The longest of the tracks.
    static float Length(const std::vector<TransformTrack>& tracks);
};

}  // namespace petri
