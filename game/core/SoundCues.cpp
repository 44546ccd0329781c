/*
 * Builds the shared event on first use, whatever the initialisation order.
 */
#include "game/core/SoundCues.h"

namespace petri {

Event<SoundCue>& SoundCues::Raised() {
    static Event<SoundCue> raised;
    return raised;
}

}  // namespace petri
