#pragma once
#include <vector>

#include "engine/core/EnumNames.h"

namespace petri {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

template <>
struct EnumTable<Waveform> {
    static constexpr std::pair<Waveform, std::string_view> entries[] = {
        {Waveform::Sine, "Sine"}, {Waveform::Square, "Square"}, {Waveform::Triangle, "Triangle"},
        {Waveform::Saw, "Saw"},   {Waveform::Noise, "Noise"},
    };
};

// A short sound described by a few numbers: a tone sweeping from `frequency` to `endFrequency`
// over `duration` seconds, mixed with noise, shaped by a linear attack and an exponential decay.
// With `notes` it is a melody instead: one tone per note, each `duration` long, pitched that many
// semitones from `frequency`.
struct SynthParams {
    Waveform wave = Waveform::Sine;
    float frequency = 440;
    float endFrequency = 440;
    float duration = 0.1f;
    float attack = 0.005f;
    // Per second: the envelope falls to e^-decay of its peak after one second.
    float decay = 10;
    float noise = 0;
    float volume = 0.5f;
    std::vector<int> notes;

    template <class V>
    void Fields(V& v) {
        v("wave", wave);
        v("frequency", frequency);
        v("endFrequency", endFrequency);
        v("duration", duration);
        v("attack", attack);
        v("decay", decay);
        v("noise", noise);
        v("volume", volume);
        v("notes", notes);
    }
};

}  // namespace petri
