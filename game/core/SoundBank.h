#pragma once
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/SynthParams.h"
#include "game/core/SoundCue.h"

namespace petri {

class AudioMixer;

// One of the game's sounds: the cue it answers and how to synthesise it.
struct SoundEntry : SynthParams {
    SoundCue name = SoundCue::Tap;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        SynthParams::Fields(v);
    }
};

// Every sound of the game, made at start-up from these few parameters; no sample files.
class SoundBank : public Asset {
public:
    std::vector<SoundEntry> sounds;

    template <class V>
    void Fields(V& v) {
        v("sounds", sounds);
    }

    // Each cue has exactly one sound, and its numbers make an audible sound.
    std::vector<FieldProblem> Validate() const override;
    // Adds each sound to the mixer under its cue's name.
    void Synthesize(AudioMixer& mixer) const;
};

}  // namespace petri
