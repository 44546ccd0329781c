/*
 * Connects state changes, interface taps and raised cues to the world's mixer. Awake has to find
 * the mixer before OnEnable, which subscribes and starts the music; OnDisable undoes both. The
 * three sources of cues meet in Play, which limits how often a cue may start, while the music loop
 * goes to the mixer directly.
 */
#include "game/sound/GameSounds.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "game/core/SoundCues.h"
#include "game/core/StateController.h"
#include "game/data/Storage.h"

namespace petri {
namespace {

std::optional<SoundCue> CueOf(GameState state) {
    switch (state) {
        case GameState::StartWave: return SoundCue::WaveStart;
        case GameState::WaveCompleted: return SoundCue::WaveEnd;
        case GameState::Win: return SoundCue::Win;
        case GameState::Lose: return SoundCue::Lose;
        // States without a cue yield nullopt, and OnStateChanged then plays nothing.
        default: return std::nullopt;
    }
}

}  // namespace

bool GameSounds::SoundOn() {
    // Read as an int so that a stray value such as 7 can be told from a valid 1 and repaired.
    const int stored = Storage::LoadInt(kPreferenceKey, 1);
    if (stored == 0 || stored == 1) return stored == 1;
    Log::Warning("The preference \"{}\" holds {}, neither 0 nor 1; sound is switched on.", kPreferenceKey, stored);
    Storage::SaveBool(kPreferenceKey, true);
    return true;
}

void GameSounds::SetSoundOn(bool on) {
    Storage::SaveBool(kPreferenceKey, on);
    // Looks the mixer up itself, because a static call has no _mixer to use.
    if (auto* mixer = World::Instance().FindService<AudioMixer>()) mixer->SetMuted(!on);
}

void GameSounds::Awake() {
    _mixer = World::Instance().FindService<AudioMixer>();
    if (_mixer && _sounds) _sounds->Synthesize(*_mixer);
}

void GameSounds::OnEnable() {
    if (!_mixer) return;
    _mixer->SetMuted(!SoundOn());
    // The loop starts even with the switch off; muting alone keeps it silent, so SetSoundOn need
    // not start it.
    _mixer->Loop(std::string(EnumName(SoundCue::Music)), _musicGain);
    SoundCues::Raised().Add(this, &GameSounds::Play);
    StateController::Instance().OnGameStateChanged.Add(this, &GameSounds::OnStateChanged);
    _tapListener = World::Instance().Service<UiSystem>().controlUsed.Add([this] { OnTap(); });
}

void GameSounds::OnDisable() {
    if (!_mixer) return;
    _mixer->StopLoop();
    SoundCues::Raised().Remove(this, &GameSounds::Play);
    StateController::Instance().OnGameStateChanged.Remove(this, &GameSounds::OnStateChanged);
    // The interface may already be gone at this point, so it is looked up without being required.
    if (auto* ui = World::Instance().FindService<UiSystem>(); ui && _tapListener) ui->controlUsed.Remove(*_tapListener);
    _tapListener.reset();
}

void GameSounds::Play(SoundCue cue) {
    if (!_mixer) return;
    // Real time: taps on the pause popup play while the game time stands still.
    const double now = Time::UnscaledSecondsPrecise();
    std::vector<double>& starts = _recentStarts[cue];
    // With the defaults, starts at 0, 0.01 and 0.02 s fill the window and a fourth at 0.04 s is
    // dropped without being recorded. At 0.06 s the first has expired, so the cue plays again.
    std::erase_if(starts, [&](double at) { return now - at >= _startWindow; });
    if (static_cast<int>(starts.size()) >= _maxStartsPerWindow) return;
    starts.push_back(now);
    _mixer->Play(std::string(EnumName(cue)));
}

void GameSounds::OnStateChanged(GameState state) {
    if (const auto cue = CueOf(state)) Play(*cue);
}

}  // namespace petri
