/*
 * Makes GameSounds available to content under its registered name.
 */
#include "game/sound/SoundKinds.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/sound/GameSounds.h"

namespace petri {

void RegisterSoundKinds() { ComponentRegistry::Register<GameSounds>("GameSounds"); }

}  // namespace petri
