#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace petri {

bool CanvasGroup::InteractableAt(const Transform& transform) {
    for (const Transform* t = &transform; t; t = t->Parent()) {
        const GameObject& object = t->gameObject();
        // Asked by every control every frame: the kept first-of-type answer skips the objects
        // without a group, nearly all of them, before their components are listed.
        if (!object.GetComponent<CanvasGroup>()) continue;
        for (const CanvasGroup* group : object.GetComponents<CanvasGroup>())
            if (group->Enabled() && !group->_interactable) return false;
    }
    return true;
}

}  // namespace petri

