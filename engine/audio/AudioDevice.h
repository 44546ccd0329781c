#pragma once
#include <memory>

namespace petri {

class AudioMixer;

// The sound card, through SDL_mixer, fed by the mixer from SDL's audio thread while it is open.
// A machine without one plays silently, with one log line.
class AudioDevice {
public:
    // None when no device could be opened.
    static std::unique_ptr<AudioDevice> Open(AudioMixer& mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

private:
    AudioDevice() = default;
};

}  // namespace petri
