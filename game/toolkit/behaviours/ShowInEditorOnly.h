#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/scene/GameObject.h"

namespace petri {

// A marker for whoever authors a scene; the running game hides it.
class ShowInEditorOnly : public FieldComponent<ShowInEditorOnly> {
public:
    template <class V>
    void Fields(V&) {}

    void Awake() override { gameObject().SetActive(false); }
};

}  // namespace petri
