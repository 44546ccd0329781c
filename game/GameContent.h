#pragma once

namespace petri {

// Registers every component and data-asset kind of the engine and the game, once per run, before
// content is loaded.
void RegisterGameContent();

}  // namespace petri
