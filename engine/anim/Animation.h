#pragma once
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/assets/FieldComponent.h"

namespace petri {

// Plays one clip on its object and the children its tracks name, in scaled time; with
// playAutomatically it starts the clip whenever it is enabled.
class Animation : public FieldComponent<Animation> {
public:
    template <class V>
    void Fields(V& v) {
        v("clip", _clip);
        v("playAutomatically", _playAutomatically);
    }

    void SetClip(AnimationClip clip) { _clip = std::move(clip); }
    void SetPlayAutomatically(bool play) { _playAutomatically = play; }

    // From the beginning.
    void Play();
    // The pose stays where it is.
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }

    void OnEnable() override;
    void Update() override;
    void OnCloned(const CloneMap& map) override {
        FieldComponent::OnCloned(map);
        _playback.Remap(map);
    }

private:
    AnimationClip _clip;
    bool _playAutomatically = true;
    bool _playing = false;
    ClipPlayback _playback;
};

}  // namespace petri
