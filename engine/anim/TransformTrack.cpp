/*
 * Samples keyed values at a time and writes them to a transform. Apply skips empty lists before
 * calling Sample, which reads the first and last key unchecked. Both the binary search in Sample
 * and Length rely on keys in time order.
 */
#include "engine/anim/TransformTrack.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace petri {

float TransformTrack::Length() const {
    float length = 0.0f;
    for (const auto* keys : {&position, &rotation, &scale})
        if (!keys->empty()) length = std::max(length, keys->back().time);
    return length;
}

float TransformTrack::Length(const std::vector<TransformTrack>& tracks) {
    float length = 0.0f;
    for (const TransformTrack& track : tracks) length = std::max(length, track.Length());
    return length;
}

Vec3 TransformTrack::Sample(const std::vector<VectorKey>& keys, float time) {
    // Finds the first key later than time: with keys at 0, 1 and 3 and time 2 that is the key at
    // 3, and the blend below is (2 - 1) / 2 = 0.5.
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const VectorKey& key) { return t < key.time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const VectorKey& before = *(after - 1);
    const float span = after->time - before.time;
    return Vec3::Lerp(before.value, after->value, span > 0.0f ? (time - before.time) / span : 1.0f);
}

void TransformTrack::Apply(Transform& target, float time) const {
    if (!position.empty()) target.SetLocalPosition(Sample(position, time));
    if (!rotation.empty()) target.SetLocalEulerAngles(Sample(rotation, time));
    if (!scale.empty()) target.SetLocalScale(Sample(scale, time));
}

}  // namespace petri
