/*
 * Renders a sound description into mono samples, either as one tone or as one tone per note, back
 * to back. For each sample, RenderTone advances the phase, shapes it with Wave, blends in noise
 * and applies the envelope. The noise starts from the same state on each Render call, so equal
 * parameters give equal samples.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace petri {
namespace {

// Its own generator, so that sounds never draw from the game's seeded randomness.
class NoiseSource {
public:
    float Next() {
        _state = _state * 1664525u + 1013904223u;
        // The upper 24 bits divided by 2^23 give 0 up to just under 2, so the result lies from -1
        // to just under 1.
        return static_cast<float>(_state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint32_t _state = 22222u;
};

float Wave(Waveform wave, double phase, NoiseSource& noise) {
    // Only the fraction of the phase matters: 2.25 becomes 0.25, a quarter of the way through the
    // cycle.
    const double cycle = phase - std::floor(phase);
    switch (wave) {
        case Waveform::Sine: return static_cast<float>(std::sin(2 * std::numbers::pi * cycle));
        case Waveform::Square: return cycle < 0.5 ? 1.0f : -1.0f;
        // Rises from -1 at 0 to 1 at 0.5, then falls back to -1.
        case Waveform::Triangle: return static_cast<float>(cycle < 0.5 ? 4 * cycle - 1 : 3 - 4 * cycle);
        case Waveform::Saw: return static_cast<float>(2 * cycle - 1);
        case Waveform::Noise: return noise.Next();
    }
    return 0;
}

// One tone of the sound, appended to `out`.
void RenderTone(const SynthParams& p, float from, float to, int sampleRate, NoiseSource& noise, std::vector<float>& out) {
    // At least one sample, so a zero duration still yields output and the division by count holds.
    const int count = std::max(1, static_cast<int>(std::lround(p.duration * static_cast<float>(sampleRate))));
    const float noiseMix = std::clamp(p.noise, 0.0f, 1.0f);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        const float progress = static_cast<float>(i) / static_cast<float>(count);
        // An exponential sweep sounds even across octaves.
        const double frequency = from * std::pow(static_cast<double>(to) / from, progress);
        // Adding up the phase keeps the wave continuous while the frequency changes.
        phase += frequency / sampleRate;
        const float attack = p.attack > 0 ? std::min(1.0f, t / p.attack) : 1.0f;
        // The last few milliseconds fade out, so a sound never ends on a click.
        const float tail = std::min(1.0f, static_cast<float>(count - i) / (0.004f * static_cast<float>(sampleRate)));
        // Decay counts from the end of the attack; until then its factor stays at 1.
        const float envelope = attack * std::exp(-p.decay * std::max(0.0f, t - p.attack)) * tail;
        const float tone = Wave(p.wave, phase, noise) * (1 - noiseMix) + noise.Next() * noiseMix;
        out.push_back(std::clamp(p.volume, 0.0f, 1.0f) * envelope * tone);
    }
}

}  // namespace

std::vector<float> Synth::Render(const SynthParams& params, int sampleRate) {
    std::vector<float> samples;
    NoiseSource noise;
    // The floor of 1 Hz keeps the ratio in the sweep finite and above zero.
    const float from = std::max(params.frequency, 1.0f), to = std::max(params.endFrequency, 1.0f);
    if (params.notes.empty()) {
        RenderTone(params, from, to, sampleRate, noise, samples);
        return samples;
    }
    for (const int note : params.notes) {
        // Notes are semitone offsets: 12 doubles both ends of the sweep, -12 halves them and 0
        // leaves them as they are.
        const float pitch = std::pow(2.0f, static_cast<float>(note) / 12.0f);
        RenderTone(params, from * pitch, to * pitch, sampleRate, noise, samples);
    }
    return samples;
}

}  // namespace petri
