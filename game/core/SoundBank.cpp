/*
 * Checks the sound list against the cue table and renders each entry into the mixer. Cue names
 * link the two sides: the mixer stores each sound under the text that EnumTable gives its cue.
 */
#include "game/core/SoundBank.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Synth.h"

namespace petri {

std::vector<FieldProblem> SoundBank::Validate() const {
    std::vector<FieldProblem> problems;
    for (const auto& [cue, name] : EnumTable<SoundCue>::entries) {
        // Counting catches both a missing cue (0) and a repeated one (2 or more).
        const auto count = std::ranges::count(sounds, cue, &SoundEntry::name);
        if (count != 1) problems.push_back({"sounds", fmt::format("has {} sounds for {}; it needs exactly one", count, name)});
    }
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const SoundEntry& sound = sounds[i];
        const std::string at = "sounds/" + std::to_string(i);
        // The ranges are written as negated conditions so that NaN, which fails every comparison,
        // is reported too.
        if (!(sound.duration > 0 && sound.duration <= 2)) problems.push_back(OutOfRange(at + "/duration", sound.duration, "must lie in (0, 2] seconds"));
        if (!(sound.volume >= 0 && sound.volume <= 1)) problems.push_back(OutOfRange(at + "/volume", sound.volume, "must lie in 0..1"));
        if (!(sound.frequency > 0 && sound.endFrequency > 0))
            problems.push_back({at, "needs positive frequency and endFrequency"});
    }
    return problems;
}

void SoundBank::Synthesize(AudioMixer& mixer) const {
    // Renders at the mixer's own sample rate.
    for (const SoundEntry& sound : sounds)
        mixer.Add(std::string(EnumName(sound.name)), Synth::Render(sound, AudioMixer::kSampleRate));
}

}  // namespace petri
