/*
 * Walks from the object up to the root and refuses at the first enabled group that is not
 * interactable.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace petri {

bool CanvasGroup::InteractableAt(const Transform& transform) {
    for (const Transform* t = &transform; t; t = t->Parent())
        for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>())
            if (group->Enabled() && !group->_interactable) return false;
    return true;
}

}  // namespace petri

