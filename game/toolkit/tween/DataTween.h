#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"

namespace petri {

// One pop-in of a chain: the object's uniform scale from `From` to `To` over `Duration` seconds.
struct DataTween {
    Ref<petri::Transform> Transform;
    float From = 0.0f;
    float To = 1.0f;
    float Duration = 0.0f;
    petri::Ease Ease = petri::Ease::Linear;
    // Raised when this entry has played, if anything listens; a copied entry starts without listeners.
    Event<> onComplete;

    template <class V>
    void Fields(V& v) {
        v("Transform", Transform);
        v("From", From);
        v("To", To);
        v("Duration", Duration);
        v("Ease", Ease);
    }
};

}  // namespace petri
