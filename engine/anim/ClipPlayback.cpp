/*
 * Plays transform tracks on one object tree. Start looks up the targets once and stores them by
 * track index. Advance then has to get the same list in the same order, and both pose the tree
 * through Show.
 */
#include "engine/anim/ClipPlayback.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"

namespace petri {

void ClipPlayback::Start(Transform& root, const std::vector<TransformTrack>& tracks) {
    _targets.clear();
    for (const TransformTrack& track : tracks) {
        Transform* target = track.path.empty() ? &root : root.Find(track.path);
        if (!target) Log::Warning("No \"{}\" under \"{}\" to animate.", track.path, root.gameObject().Name());
        // A failed lookup is stored as null too, which keeps the indices matching the tracks.
        _targets.emplace_back(target);
    }
    _seconds = 0.0;
    _ended = false;
    Show(tracks, 0.0f);
}

bool ClipPlayback::Advance(const std::vector<TransformTrack>& tracks, bool loop, double seconds) {
    // A differing count is refused, since Show indexes _targets by track.
    if (_ended || _targets.size() != tracks.size()) return false;
    _seconds += seconds;
    const double length = TransformTrack::Length(tracks);
    if (loop) {
        // With length 2 and _seconds 5 this shows time 1; fmod by zero would give NaN.
        Show(tracks, length > 0.0 ? static_cast<float>(std::fmod(_seconds, length)) : 0.0f);
        return false;
    }
    _ended = _seconds >= length;
    Show(tracks, static_cast<float>(_ended ? length : _seconds));
    return _ended;
}

void ClipPlayback::Show(const std::vector<TransformTrack>& tracks, float time) {
    for (std::size_t i = 0; i < tracks.size(); ++i)
        if (Transform* target = _targets[i].Get()) tracks[i].Apply(*target, time);
}

void ClipPlayback::Remap(const CloneMap& map) {
    for (Ref<Transform>& target : _targets) map.Remap(target);
}

}  // namespace petri
