#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/FieldComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"

namespace petri {

// One locomotive model of the menu carousel: its unlocked or locked look, its idle animation
// (selected or not) and its size.
class LocomotiveVisualizer : public FieldComponent<LocomotiveVisualizer> {
public:
    template <class V>
    void Fields(V& v) {
        v("_activeLoco", _activeLoco);
        v("_disabledLoco", _disabledLoco);
        v("_animator", _animator);
        v("_transform", _transform);
        v("_scaleTime", _scaleTime);
        v("_scaleEase", _scaleEase);
        v("_activeAnimation", _activeAnimation);
        v("_inactiveAnimation", _inactiveAnimation);
        v("_isDisabled", _isDisabled);
        v("_isActive", _isActive);
    }

    // Shows the locked look when isDisabled (hides the component's own enabling on purpose: the
    // carousel speaks of locked models, not of switched-off components).
    void SetEnabled(bool isDisabled);
    // The selected model plays its active state, the others their inactive one.
    void SetActive(bool isActive);
    // Over 0.3 s; the designer's ease unless useDefaultEaseType.
    void SetScale(float scale, bool useDefaultEaseType);

    bool IsDisabled() const { return _isDisabled; }
    bool IsActive() const { return _isActive; }

private:
    Transform& Model() const { return _transform ? *_transform : transform(); }

    Ref<GameObject> _activeLoco;
    Ref<GameObject> _disabledLoco;
    Ref<Animator> _animator;
    Ref<Transform> _transform;
    float _scaleTime = 0.3f;
    Ease _scaleEase = Ease::OutBack;
    std::string _activeAnimation;
    std::string _inactiveAnimation;
    bool _isDisabled = false;
    bool _isActive = false;
};

}  // namespace petri
