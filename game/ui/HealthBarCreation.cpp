#include "game/ui/HealthBarCreation.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/level/SceneController.h"

namespace petri {
namespace {

// The level's health panel; outside a level scene (sandboxes, tests) the first canvas.
Transform* HealthPanel() {
    if (const SceneController* level = SceneController::Instance())
        if (RectTransform* panel = level->HealthPanelRect()) return panel;
    const Canvas* canvas = World::Instance().FindObjectOfType<Canvas>();
    return canvas ? &canvas->transform() : nullptr;
}

}  // namespace

HealthBar& CreateUnitHealthBar(const HealthBar& prefab, Transform& unit) {
    HealthBar& bar = Instantiate(prefab, HealthPanel());
    bar.SetHealthBarData(unit);
    return bar;
}

}  // namespace petri
