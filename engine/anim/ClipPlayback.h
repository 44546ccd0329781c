#pragma once
#include <vector>

#include "engine/anim/TransformTrack.h"
#include "engine/scene/Ref.h"

namespace petri {

class CloneMap;
class Transform;

// The clock and the bound transforms of one playing list of tracks.
class ClipPlayback {
public:
    // Finds each track's transform under root, rewinds the clock and shows the first pose.
    void Start(Transform& root, const std::vector<TransformTrack>& tracks);
    // Moves the clock and shows the pose; returns true once, when tracks that do not loop reach their end.
    bool Advance(const std::vector<TransformTrack>& tracks, bool loop, double seconds);
    bool Ended() const { return _ended; }
    // After Instantiate: the bound transforms of the copied tree.
    void Remap(const CloneMap& map);

private:
    void Show(const std::vector<TransformTrack>& tracks, float time);

    std::vector<Ref<Transform>> _targets;  // one per track; null where the path found nothing
    double _seconds = 0.0;
    bool _ended = false;
};

}  // namespace petri
