/*
 * Swaps the arena's renderers between groups of shared materials, one random pick at the start and
 * another on each win. Both go through SetMaterialSet, which records the shown index in currSet so
 * that the next pick can leave it out.
 */
#include "game/enemies/ChangeMaterialsOnLevel.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/core/StateController.h"

namespace petri {

void ChangeMaterialsOnLevel::RendererMaterialSet::ApplyMaterial() const {
    if (renderer && material) renderer->SetSharedMaterial(material->Shared());
}

void ChangeMaterialsOnLevel::Start() {
    ChangeMaterials();
    StateController::Instance().onWin.Add(this, &ChangeMaterialsOnLevel::ChangeMaterials);
}

void ChangeMaterialsOnLevel::OnDestroy() { StateController::Instance().onWin.Remove(this, &ChangeMaterialsOnLevel::ChangeMaterials); }

void ChangeMaterialsOnLevel::ChangeMaterials() {
    // Holds set indices, and the draw picks a slot in it: with three sets and currSet 1 it is {0,
    // 2}, so slot 1 gives set 2.
    std::vector<int> others;
    for (int i = 0; i < static_cast<int>(sets.size()); ++i)
        if (i != currSet) others.push_back(i);
    if (others.empty()) return;
    SetMaterialSet(others[static_cast<std::size_t>(Random::Range(0, static_cast<int>(others.size())))]);
}

void ChangeMaterialsOnLevel::SetMaterialSet(int index) {
    if (sets.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(sets.size()) - 1);
    if (index == currSet) return;
    currSet = index;
    for (const RendererMaterialSet& pair : sets[static_cast<std::size_t>(index)].pairs) pair.ApplyMaterial();
}

}  // namespace petri
