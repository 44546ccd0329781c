#pragma once
#include "engine/anim/Animation.h"
#include "engine/assets/FieldComponent.h"
#include "engine/scene/Ref.h"

namespace petri {

// Plays an animation's clip when a scene reaction asks for it.
class AnimationPlayer : public FieldComponent<AnimationPlayer> {
public:
    template <class V>
    void Fields(V& v) {
        v("_animation", _animation);
    }

    void PlayAnimation() {
        if (_animation) _animation->Play();
    }

private:
    Ref<Animation> _animation;
};

}  // namespace petri
