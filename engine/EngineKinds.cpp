/*
 * Hands over to each engine module's own registration, so a module's new kind needs no change
 * here.
 */
#include "engine/EngineKinds.h"

#include "engine/anim/AnimKinds.h"
#include "engine/physics/PhysicsKinds.h"
#include "engine/render/RenderKinds.h"
#include "engine/ui/UiKinds.h"

namespace petri {

void RegisterEngineKinds() {
    RegisterAnimKinds();
    RegisterPhysicsKinds();
    RegisterRenderKinds();
    RegisterUiKinds();
}

}  // namespace petri
