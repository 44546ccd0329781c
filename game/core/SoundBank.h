#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/SynthParams.h"

namespace petri {

class AudioMixer;

// One of the game's sounds: its name and how to synthesise it.
struct SoundEntry : SynthParams {
    std::string name;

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

    void Synthesize(AudioMixer& mixer) const;
};

}  // namespace petri
