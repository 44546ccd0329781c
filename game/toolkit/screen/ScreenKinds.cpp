/*
 * Registers the screen components under the string names that content uses for them, so a string
 * changed here must change in the content too.
 */
#include "game/toolkit/screen/ScreenKinds.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/toolkit/screen/AdaptiveSafeArea.h"
#include "game/toolkit/screen/EnvironmentResizer.h"
#include "game/toolkit/screen/TimeScaleEnabler.h"

namespace petri {

void RegisterScreenKinds() {
    ComponentRegistry::Register<AdaptiveSafeArea>("AdaptiveSafeArea");
    ComponentRegistry::Register<EnvironmentResizer>("EnvironmentResizer");
    ComponentRegistry::Register<TimeScaleEnabler>("TimeScaleEnabler");
}

}  // namespace petri
