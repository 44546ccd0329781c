#include "game/ui/HealthBarCreation.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace petri {

HealthBar& CreateUnitHealthBar(const HealthBar& prefab, Transform& unit) {
    const Canvas* panel = World::Instance().FindObjectOfType<Canvas>();
    HealthBar& bar = Instantiate(prefab, panel ? &panel->transform() : nullptr);
    bar.SetHealthBarData(unit);
    return bar;
}

}  // namespace petri
