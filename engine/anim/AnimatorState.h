#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimatorTransition.h"
#include "engine/anim/TransformTrack.h"

namespace petri {

// One state of an animator: its tracks, how it loops and plays, and where it leads. A state that
// does not loop goes on to `next` when it ends, or else holds its last pose.
struct AnimatorState {
    std::string name{};
    bool loop = false;
    float speed = 1.0f;
    std::vector<TransformTrack> tracks{};
    std::string next{};
    std::vector<AnimatorTransition> transitions{};

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("loop", loop);
        v("speed", speed);
        v("tracks", tracks);
        v("next", next);
        v("transitions", transitions);
    }
};

}  // namespace petri
