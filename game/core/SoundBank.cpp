#include "game/core/SoundBank.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Synth.h"

namespace petri {

void SoundBank::Synthesize(AudioMixer& mixer) const {
    for (const SoundEntry& sound : sounds) mixer.Add(sound.name, Synth::Render(sound, AudioMixer::kSampleRate));
}

}  // namespace petri
