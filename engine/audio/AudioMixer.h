#pragma once
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/World.h"

namespace petri {

// Mixes the sounds that play into stereo frames. Any number of overlapping sounds stay below full
// scale: a limiter lowers the level at once when the sum would pass its ceiling and lets it come
// back slowly. Sounds are mono sample lists added by name; one of them may loop (the music).
// The audio device pulls frames from its own thread, hence the lock; without a device nothing
// pulls and the voices simply wait, a bounded number of them.
class AudioMixer : public WorldService {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kMaxVoices = 32;
    static constexpr float kCeiling = 0.98f;

    void Add(const std::string& name, std::vector<float> samples);
    bool Has(const std::string& name) const;
    // Starts the sound once at this gain; the oldest sound gives way when every voice is busy.
    void Play(const std::string& name, float gain = 1);
    void Loop(const std::string& name, float gain);
    void StopLoop();
    // Muted, it mixes silence and starts nothing.
    void SetMuted(bool muted);
    bool Muted() const;
    int PlayingCount() const;
    // The names of the sounds playing, oldest first, and of the loop (empty when none).
    std::vector<std::string> Playing() const;
    std::string Looping() const;

    // Interleaved left and right samples, each within -kCeiling..kCeiling.
    void Mix(float* stereo, int frames);
    void Mix(std::int16_t* stereo, int frames);

private:
    struct Voice {
        const std::string* name;
        const std::vector<float>* samples;
        std::size_t position;
        float gain;
    };

    float NextFrame();

    mutable std::mutex _lock;
    std::unordered_map<std::string, std::vector<float>> _sounds;
    std::vector<Voice> _voices;
    std::optional<Voice> _loop;
    float _limiterGain = 1;
    bool _muted = false;
    std::vector<float> _scratch;
};

}  // namespace petri
