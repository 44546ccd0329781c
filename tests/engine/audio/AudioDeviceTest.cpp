/*
 * Forces opening an audio device to fail and checks that this costs one log line and nothing else.
 * The environment is changed before opening and restored when the test ends, while the mixer keeps
 * working without a device.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace petri {
namespace {

// Names an audio driver that no machine has, for as long as it lives.
class NoAudioDriver {
public:
    NoAudioDriver() {
        // Copied into a string, since the pointer from getenv may become invalid once the variable
        // is changed.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) _old = old;
        setenv("SDL_AUDIODRIVER", "none", 1);
    }
    ~NoAudioDriver() {
        if (_old) setenv("SDL_AUDIODRIVER", _old->c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }
    // A second copy would restore the environment twice.
    NoAudioDriver(const NoAudioDriver&) = delete;
    NoAudioDriver& operator=(const NoAudioDriver&) = delete;

private:
    std::optional<std::string> _old;
};

TEST(AudioDeviceTest, WithoutADeviceItSaysSoOnceAndTheMixerPlaysOn) {
    NoAudioDriver none;
    AudioMixer mixer;
    LogCapture log;
    EXPECT_EQ(AudioDevice::Open(mixer), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("No audio device (")) << log.Lines()[0].text;
    EXPECT_TRUE(log.Contains("); playing silently.")) << log.Lines()[0].text;
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "nothing is left open";

    mixer.Add("beep", std::vector<float>(100, 0.5f));
    mixer.Play("beep");
    EXPECT_EQ(mixer.PlayingCount(), 1);
    // Still one line: playing without a device adds no further message.
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace petri
