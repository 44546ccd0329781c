/*
 * Binds the names of the small scene behaviours and the outline settings to their C++ types. The
 * behaviours go to the component registry, while OutlineData goes to the asset registry.
 */
#include "game/toolkit/behaviours/BehaviourKinds.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ComponentRegistry.h"
#include "game/toolkit/behaviours/AnimationPlayer.h"
#include "game/toolkit/behaviours/ColliderEventHandler.h"
#include "game/toolkit/behaviours/DisableSelfCollisions.h"
#include "game/toolkit/behaviours/Haptic.h"
#include "game/toolkit/behaviours/OutlineData.h"
#include "game/toolkit/behaviours/ParticleAligner.h"
#include "game/toolkit/behaviours/RandomTimeEventHandler.h"
#include "game/toolkit/behaviours/ShowInEditorOnly.h"

namespace petri {

// Has to run before content that uses these names is loaded. A new behaviour needs its header
// above and a line here, with the name spelled as the content spells it.
void RegisterBehaviourKinds() {
    ComponentRegistry::Register<Haptic>("Haptic");
    ComponentRegistry::Register<ParticleAligner>("ParticleAligner");
    ComponentRegistry::Register<ColliderEventHandler>("ColliderEventHandler");
    ComponentRegistry::Register<RandomTimeEventHandler>("RandomTimeEventHandler");
    ComponentRegistry::Register<AnimationPlayer>("AnimationPlayer");
    ComponentRegistry::Register<DisableSelfCollisions>("DisableSelfCollisions");
    ComponentRegistry::Register<ShowInEditorOnly>("ShowInEditorOnly");
    AssetRegistry::Register<OutlineData>("OutlineData");
}

}  // namespace petri
