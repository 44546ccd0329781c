/*
 * Runs one clip: Play restarts it, and Update advances it until the playback reports that it has
 * ended.
 */
#include "engine/anim/Animation.h"

#include "engine/scene/Time.h"

namespace petri {

void Animation::Play() {
    _playing = true;
    _playback.Start(transform(), _clip.tracks);
}

void Animation::OnEnable() {
    if (_playAutomatically) Play();
}

void Animation::Update() {
    if (_playing && _playback.Advance(_clip.tracks, _clip.loop, Time::DeltaTime())) _playing = false;
}

}  // namespace petri
