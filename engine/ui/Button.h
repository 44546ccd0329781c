#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace petri {

// A control that raises onClick when a pointer goes down and comes up on it while it is usable.
class Button : public FieldComponent<Button, Selectable>, public PointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData&) override {
        if (!IsActiveAndEnabled() || !IsInteractable()) return;
        onClick.Invoke();
        AnnounceUse();
    }

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
    }
};

}  // namespace petri
