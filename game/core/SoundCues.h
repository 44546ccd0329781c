#pragma once
#include "engine/core/Event.h"
#include "game/core/SoundCue.h"

namespace petri {

// Where the game's happenings that have no event of their own (a shot, a kill, a coin) announce
// their sound; the sound layer listens. Nothing is heard while nobody listens (headless runs).
class SoundCues {
public:
    SoundCues() = delete;

    static void Raise(SoundCue cue) { Raised().Invoke(cue); }
    // Lives for the whole run: a listener removes itself when it goes away.
    static Event<SoundCue>& Raised();
};

}  // namespace petri
