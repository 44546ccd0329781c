#pragma once
#include "engine/scene/Transform.h"
#include "game/ui/HealthBar.h"

namespace petri {

// A new bar from `prefab` on the scene's interface, bound to follow `unit`.
HealthBar& CreateUnitHealthBar(const HealthBar& prefab, Transform& unit);

}  // namespace petri
