/*
 * Opens the sound card and has SDL_mixer call Feed whenever it needs samples, which pulls them
 * from the AudioMixer. Open returns null when either step fails, and the destructor undoes the
 * steps in reverse order. The hook keeps a plain pointer to the mixer, so the mixer must outlive
 * the device.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace petri {
namespace {

constexpr int kChunkFrames = 1024;

void Feed(void* mixer, Uint8* stream, int bytes) {
    // A stereo frame takes two 16-bit samples, or 4 bytes, so 4096 bytes are 1024 frames.
    const int frames = bytes / static_cast<int>(2 * sizeof(std::int16_t));
    static_cast<AudioMixer*>(mixer)->Mix(reinterpret_cast<std::int16_t*>(stream), frames);
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(AudioMixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("No audio device ({}); playing silently.", SDL_GetError());
        return nullptr;
    }
    // The exact format asked for: SDL converts for the card, so the mixer always fills 16-bit stereo.
    if (Mix_OpenAudioDevice(AudioMixer::kSampleRate, AUDIO_S16SYS, 2, kChunkFrames, nullptr, 0) != 0) {
        Log::Info("No audio device ({}); playing silently.", Mix_GetError());
        // Balances the successful init above, since no AudioDevice will exist to do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_HookMusic(&Feed, &mixer);
    Log::Info("Playing sound through the {} audio driver.", SDL_GetCurrentAudioDriver());
    return std::unique_ptr<AudioDevice>(new AudioDevice());
}

AudioDevice::~AudioDevice() {
    // Unhooked first, so Feed is no longer called while the device closes.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace petri
