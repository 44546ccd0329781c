#pragma once
#include <vector>

#include "engine/audio/SynthParams.h"

namespace petri {

// Renders a sound's parameters to mono samples in -1..1.
class Synth {
public:
    static std::vector<float> Render(const SynthParams& params, int sampleRate);
};

}  // namespace petri
