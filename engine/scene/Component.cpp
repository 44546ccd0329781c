/*
 * Forwards enabling and routine requests to the single World, after checks on the component's own
 * state where they apply.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace petri {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) { World::Instance().SetComponentEnabled(*this, enabled); }

bool Component::IsActiveAndEnabled() const { return _enabled && _gameObject && _gameObject->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) { return World::Instance().StartRoutine(*this, std::move(routine)); }

void Component::StopRoutine(const RoutineHandle& handle) {
    // Ignores a handle whose state is gone or belongs to another component.
    if (auto state = handle.State(); state && state->owner == this) World::Instance().StopRoutine(state);
}

void Component::StopAllRoutines() {
    // Loops over a copy, so the walk stays valid if stopping a routine edits _routines.
    for (auto& state : std::vector(_routines)) World::Instance().StopRoutine(state);
}

}  // namespace petri
