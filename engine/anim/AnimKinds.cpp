/*
 * Binds the names used in content to their classes; changing a string breaks content that uses it.
 */
#include "engine/anim/AnimKinds.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"

namespace petri {

void RegisterAnimKinds() {
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<Animation>("Animation");
}

}  // namespace petri
