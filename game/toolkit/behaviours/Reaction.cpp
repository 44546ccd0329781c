/*
 * Turns an authored call into a method call on a scene component: the call decides which type the
 * target must have, and a checked cast decides whether anything runs.
 */
#include "game/toolkit/behaviours/Reaction.h"

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/toolkit/behaviours/AnimationPlayer.h"
#include "game/toolkit/behaviours/RandomTimeEventHandler.h"

namespace petri {
namespace {

// Gives null, after logging, both for a missing target and for one of another type, so each case
// of Run can test and call in a single if.
template <class T>
T* TargetAs(const Ref<Component>& target, ReactionCall call) {
    if (!target) {
        Log::Error("The reaction {} has no target", EnumName(call));
        return nullptr;
    }
    auto* found = dynamic_cast<T*>(target.Get());
    if (!found) Log::Error("The reaction {} on \"{}\" needs another kind of target", EnumName(call), target->gameObject().Name());
    return found;
}

}  // namespace

void Reaction::Run() const {
    // Without a default case, a compiler that warns about unhandled enumerators can point here
    // when a call is added.
    switch (call) {
        case ReactionCall::PlayParticles:
            if (auto* particles = TargetAs<ParticleSystem>(target, call)) particles->Play();
            break;
        case ReactionCall::PlayAnimation:
            if (auto* player = TargetAs<AnimationPlayer>(target, call)) player->PlayAnimation();
            break;
        case ReactionCall::StartTimer:
            if (auto* timer = TargetAs<RandomTimeEventHandler>(target, call)) timer->StartTimer();
            break;
    }
}

}  // namespace petri
