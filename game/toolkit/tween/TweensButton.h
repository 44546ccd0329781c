#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/scene/GameObject.h"
#include "game/toolkit/screen/AbstractButton.h"
#include "game/toolkit/tween/AbstractTween.h"

namespace petri {

// A button that shows and hides objects, then runs a list of tweens in one direction.
class TweensButton : public FieldComponent<TweensButton, AbstractButton> {
public:
    template <class V>
    void Fields(V& v) {
        v("straight", straight);
        v("enableObjects", enableObjects);
        v("disableObjects", disableObjects);
        v("tweens", tweens);
    }

    bool straight = false;
    std::vector<Ref<GameObject>> enableObjects;
    std::vector<Ref<GameObject>> disableObjects;
    std::vector<Ref<AbstractTween>> tweens;

    void OnButtonClick() override;
};

}  // namespace petri
