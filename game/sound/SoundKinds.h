#pragma once

namespace petri {

// The component kinds of the game's sound, for content loading.
void RegisterSoundKinds();

}  // namespace petri
