/*
 * Enters the four injection component classes in the registry under their class names.
 * FinderInstaller searches the same registry by name, so a class must be registered before an
 * installer can find it.
 */
#include "game/level/injection/RegisterInjectionComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/level/injection/BatchInstaller.h"
#include "game/level/injection/FinderInstaller.h"
#include "game/level/injection/GameInitializer.h"
#include "game/level/injection/InjectionUtility.h"

namespace petri {

void RegisterInjectionComponents() {
    ComponentRegistry::Register<BatchInstaller>("BatchInstaller");
    ComponentRegistry::Register<FinderInstaller>("FinderInstaller");
    ComponentRegistry::Register<InjectionUtility>("InjectionUtility");
    ComponentRegistry::Register<GameInitializer>("GameInitializer");
}

}  // namespace petri
