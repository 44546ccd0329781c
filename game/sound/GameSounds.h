#pragma once
#include <map>
#include <optional>
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Event.h"
#include "game/core/GameState.h"
#include "game/core/SoundBank.h"
#include "game/core/SoundCue.h"

namespace petri {

class AudioMixer;

// The game's sound, on the application-wide object: it plays a cue for every state change that
// the player should hear, every tap on the interface and every cue the game raises, and a quiet
// music loop, into the world's mixer. A world without a mixer (headless runs) stays silent.
// The player's switch lives in the preferences; off, nothing plays, music included.
class GameSounds : public FieldComponent<GameSounds> {
public:
    static constexpr const char* kPreferenceKey = "Sound";

    template <class V>
    void Fields(V& v) {
        v("_sounds", _sounds);
        v("_musicGain", _musicGain);
        v("_maxStartsPerWindow", _maxStartsPerWindow);
        v("_startWindow", _startWindow);
    }

    // The stored switch, on when never set; a stored value other than 0 or 1 is set back to on.
    static bool SoundOn();
    // Stores the switch and silences or wakes the mixer at once.
    static void SetSoundOn(bool on);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Starts the cue's sound unless this cue already started its share of the current window:
    // a volley of equal shots stays a few voices and leaves room for the rest.
    void Play(SoundCue cue);

private:
    void OnStateChanged(GameState state);
    void OnTap() { Play(SoundCue::Tap); }

    const SoundBank* _sounds = nullptr;
    float _musicGain = 0.3f;
    int _maxStartsPerWindow = 3;
    float _startWindow = 0.05f;

    AudioMixer* _mixer = nullptr;
    std::map<SoundCue, std::vector<double>> _recentStarts;
    std::optional<Event<>::Key> _tapListener;
};

}  // namespace petri
