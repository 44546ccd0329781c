/*
 * Play and Loop set up voices that point into the stored sounds, and Mix advances them frame by
 * frame through NextFrame. Those pointers hold because sounds are never removed or replaced and
 * unordered_map keeps its elements in place when it grows. The methods that take the lock must not
 * call one another while holding it, as std::mutex cannot be locked twice by one thread.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace petri {
namespace {

// About 0.3 s for the limiter to give back the level it took.
constexpr float kRelease = 1.0f / (0.3f * AudioMixer::kSampleRate);

}  // namespace

void AudioMixer::Add(const std::string& name, std::vector<float> samples) {
    std::lock_guard guard(_lock);
    // Voices point into the sounds, so a sound is never replaced while it could be playing.
    if (_sounds.count(name)) return;
    _sounds.emplace(name, std::move(samples));
}

bool AudioMixer::Has(const std::string& name) const {
    std::lock_guard guard(_lock);
    return _sounds.count(name) > 0;
}

void AudioMixer::Play(const std::string& name, float gain) {
    std::lock_guard guard(_lock);
    if (_muted) return;
    const auto sound = _sounds.find(name);
    // Empty sounds are refused because NextFrame reads a sample before it checks for the end.
    if (sound == _sounds.end() || sound->second.empty()) return;
    // New voices go to the back, so the first one is the oldest.
    if (static_cast<int>(_voices.size()) >= kMaxVoices) _voices.erase(_voices.begin());
    _voices.push_back({&sound->first, &sound->second, 0, gain});
}

void AudioMixer::Loop(const std::string& name, float gain) {
    std::lock_guard guard(_lock);
    const auto sound = _sounds.find(name);
    if (sound == _sounds.end() || sound->second.empty()) return;
    // Replaces the current loop and starts from the beginning, even while muted; an unknown or
    // empty sound leaves the current loop running.
    _loop = Voice{&sound->first, &sound->second, 0, gain};
}

void AudioMixer::StopLoop() {
    std::lock_guard guard(_lock);
    _loop.reset();
}

void AudioMixer::SetMuted(bool muted) {
    std::lock_guard guard(_lock);
    _muted = muted;
    // Voices are dropped for good, but the loop keeps its position and goes on from there when
    // unmuted.
    if (muted) _voices.clear();
}

bool AudioMixer::Muted() const {
    std::lock_guard guard(_lock);
    return _muted;
}

int AudioMixer::PlayingCount() const {
    std::lock_guard guard(_lock);
    return static_cast<int>(_voices.size());
}

std::vector<std::string> AudioMixer::Playing() const {
    std::lock_guard guard(_lock);
    std::vector<std::string> names;
    for (const Voice& voice : _voices) names.push_back(*voice.name);
    return names;
}

std::string AudioMixer::Looping() const {
    std::lock_guard guard(_lock);
    return _loop ? *_loop->name : std::string();
}

// The caller must hold the lock.
float AudioMixer::NextFrame() {
    float sum = 0;
    for (Voice& voice : _voices) sum += (*voice.samples)[voice.position++] * voice.gain;
    // Finished voices go right after their last sample, so those left always have one for the next
    // frame.
    std::erase_if(_voices, [](const Voice& v) { return v.position >= v.samples->size(); });
    if (_loop) {
        sum += (*_loop->samples)[_loop->position] * _loop->gain;
        _loop->position = (_loop->position + 1) % _loop->samples->size();
    }
    // Up again slowly, down at once to keep this frame under the ceiling.
    _limiterGain = std::min(1.0f, _limiterGain + kRelease);
    const float level = std::abs(sum);
    // With a gain of 1 and a sum of 1.96, the gain drops to 0.98 / 1.96 = 0.5 and the frame comes
    // out at 0.98. Climbing back to 1 then takes about 6615 frames, or 0.15 s.
    if (level * _limiterGain > kCeiling) _limiterGain = kCeiling / level;
    return sum * _limiterGain;
}

void AudioMixer::Mix(float* stereo, int frames) {
    std::lock_guard guard(_lock);
    for (int i = 0; i < frames; ++i) {
        const float sample = _muted ? 0.0f : NextFrame();
        stereo[2 * i] = sample;
        stereo[2 * i + 1] = sample;
    }
}

void AudioMixer::Mix(std::int16_t* stereo, int frames) {
    // The buffer is resized before any lock is taken, so this overload must be called from one
    // thread at a time. The float overload does the locking.
    _scratch.resize(static_cast<std::size_t>(frames) * 2);
    Mix(_scratch.data(), frames);
    for (std::size_t i = 0; i < _scratch.size(); ++i)
        stereo[i] = static_cast<std::int16_t>(std::lround(std::clamp(_scratch[i], -1.0f, 1.0f) * 32767.0f));
}

}  // namespace petri
