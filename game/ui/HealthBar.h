#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/HealthBarSprite.h"
#include "game/ui/HealthBarTarget.h"

namespace petri {

class Camera;

// The small bar over a unit: hidden until its health changes, shown for two seconds after every
// change, and shown for good once the health is low.
class HealthBar : public FieldComponent<HealthBar> {
public:
    template <class V>
    void Fields(V& v) {
        v("_maxHealth", _maxHealth);
        v("_fillImage", _fillImage);
        v("_canvasGroup", _canvasGroup);
        v("_notFadeHealthPercent", _notFadeHealthPercent);
        v("_defaultSprite", _defaultSprite);
        v("_recruitedSprite", _recruitedSprite);
        v("_scaleImpulseValue", _scaleImpulseValue);
    }

    void SetHealthBarData(Transform& targetTransform);
    // Puts the bar where its target is on screen.
    void RepositionHealthBar();
    // RepositionHealthBar for a bar that shows; a hidden one is placed as it shows. Crowds of
    // unhurt units keep their bars hidden, and placing those every frame costs more than the rest
    // of their frame.
    void FollowTarget();
    virtual void Init(float maxHealth);
    virtual void Refresh(float health);
    // A short swell of the whole bar, so a change catches the eye.
    virtual void ScaleImpulse();
    // The fill takes the recruited look, or the default one again; bars of units that are never
    // recruited may leave both unset.
    void Recruit(bool isRecruit);
    // Full and hidden, for a unit coming back from its pool.
    void Reset();

    Transform* ObjectToFollow() const { return _objectToFollow.Get(); }
    float MaxHealth() const { return _maxHealth; }

protected:
    void SetAlpha(float alpha);
    // The pulse, then the bar shown for good when `fill` is low, else for two seconds.
    void ShowChange(float fill);

    float _maxHealth = 100.0f;
    Ref<Image> _fillImage;

private:
    Routine Fade(float waitSeconds);
    bool Shown() const { return _shown; }

    Ref<CanvasGroup> _canvasGroup;
    // Whether the canvas group shows the bar, as last set: every bar is asked every frame and most
    // are hidden, so the group itself is not visited for it.
    bool _shown = true;
    float _notFadeHealthPercent = 30.0f;
    HealthBarSprite _defaultSprite;
    HealthBarSprite _recruitedSprite;
    float _scaleImpulseValue = 1.3f;
    Ref<RectTransform> _targetCanvasRect;
    Ref<RectTransform> _healthBarRectTransform;
    Ref<Transform> _objectToFollow;
    // The anchor component on the followed object, when it has one.
    Ref<HealthBarTarget> _anchor;
    Ref<Camera> _camera;
    RoutineHandle _fadeCoroutine;
    TweenHandle _scaleTweener;
};

}  // namespace petri
