#pragma once
#include <string>
#include <vector>

#include "engine/anim/TransformTrack.h"

namespace petri {

// A named set of transform tracks, played once (holding its last pose) or looping.
struct AnimationClip {
    std::string name{};
    bool loop = false;
    std::vector<TransformTrack> tracks{};

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("loop", loop);
        v("tracks", tracks);
    }
};

}  // namespace petri
