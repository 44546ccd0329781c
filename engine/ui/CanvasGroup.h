#pragma once
#include "engine/assets/FieldComponent.h"

namespace petri {

class Transform;

// Fades, disables and hides from pointers a whole subtree. Groups nest: alphas multiply, and any
// group above that says no wins.
class CanvasGroup : public FieldComponent<CanvasGroup> {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    // Whether the enabled groups on the object and above it let its controls be used.
    static bool InteractableAt(const Transform& transform);

    template <class V>
    void Fields(V& v) {
        v("alpha", _alpha);
        v("interactable", _interactable);
        v("blocksRaycasts", _blocksRaycasts);
    }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace petri
