#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/toolkit/screen/ScreenType.h"

namespace petri {

// One scene variant for one screen shape.
struct ScreenSize {
    petri::ScreenType ScreenType = petri::ScreenType::None;
    Ref<GameObject> Object;

    // The shape's width / height.
    float Size() const;

    template <class V>
    void Fields(V& v) {
        v("ScreenType", ScreenType);
        v("Object", Object);
    }
};

}  // namespace petri
