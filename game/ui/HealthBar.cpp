/*
 * Drives a bar that follows a unit on the canvas and shows itself when health changes.
 * SetHealthBarData gathers the camera, canvas and target that placing needs, so it comes before
 * any following. Refresh sets the fill and passes it to ShowChange, which pulses the bar and picks
 * between staying visible and a timed hide. All visibility goes through SetAlpha, which keeps the
 * cached flag in step with the canvas group.
 */
#include "game/ui/HealthBar.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace petri {

void HealthBar::SetHealthBarData(Transform& targetTransform) {
    // The canvas is searched for from the parent upwards, so the bar must already be under it.
    const Transform* above = transform().Parent();
    const Canvas* canvas = above ? above->gameObject().GetComponentInParent<Canvas>() : nullptr;
    _targetCanvasRect = canvas ? canvas->rectTransform() : nullptr;
    _healthBarRectTransform = dynamic_cast<RectTransform*>(&transform());
    _camera = Camera::Main();
    _objectToFollow = targetTransform;
    _anchor = targetTransform.gameObject().GetComponent<HealthBarTarget>();
    // A bar without a canvas group counts as shown, and SetAlpha leaves it so.
    _shown = !_canvasGroup || _canvasGroup->Alpha() > 0;
    RepositionHealthBar();
}

void HealthBar::RepositionHealthBar() {
    if (!_camera || !_targetCanvasRect || !_healthBarRectTransform || !_objectToFollow) return;
    const Vec3 screen = _camera->WorldToScreenPoint(_anchor ? _anchor->AnchorPoint() : _objectToFollow->Position());
    _healthBarRectTransform->SetScreenPosition({screen.x, screen.y});
}

void HealthBar::FollowTarget() {
    if (Shown()) RepositionHealthBar();
}

void HealthBar::Init(float maxHealth) {
    _maxHealth = maxHealth;
    SetAlpha(0.0f);
}

void HealthBar::Refresh(float health) {
    if (!_fillImage) return;
    _fillImage->SetFillAmount(health / _maxHealth);
    ShowChange(_fillImage->FillAmount());
}

void HealthBar::ShowChange(float fill) {
    ScaleImpulse();
    // An earlier countdown would otherwise hide the bar too soon, or hide one that low health
    // should keep visible.
    StopRoutine(_fadeCoroutine);
    // With the default 30 percent, 25 health of 100 gives a fill of 0.25, which is under 0.3, so
    // the bar stays.
    if (fill <= _notFadeHealthPercent / 100.0f) {
        SetAlpha(1.0f);
        return;
    }
    _fadeCoroutine = StartRoutine(Fade(2.0f));
}

void HealthBar::ScaleImpulse() {
    _scaleTweener.Kill();
    // Two yoyo loops grow the bar to the impulse scale in 0.1 seconds and bring it back in another
    // 0.1.
    _scaleTweener =
        Tween::Scale(transform(), _scaleImpulseValue, 0.1f).From(Vec3::One()).SetLoops(2, LoopType::Yoyo);
}

void HealthBar::Recruit(bool isRecruit) {
    if (!_fillImage) return;
    const HealthBarSprite& look = isRecruit ? _recruitedSprite : _defaultSprite;
    _fillImage->SetSprite(look.sprite);
    _fillImage->SetColor(look.color);
}

void HealthBar::Reset() {
    if (_fillImage) _fillImage->SetFillAmount(1.0f);
    SetAlpha(0.0f);
}

void HealthBar::SetAlpha(float alpha) {
    if (!_canvasGroup) return;
    // Worked out before the flag changes. A hidden bar is not moved by FollowTarget, so it needs
    // placing at the moment it appears.
    const bool shows = !Shown() && alpha > 0;
    _canvasGroup->SetAlpha(alpha);
    _shown = alpha > 0;
    if (shows) RepositionHealthBar();
}

Routine HealthBar::Fade(float waitSeconds) {
    SetAlpha(1.0f);
    co_await WaitForSeconds(waitSeconds);
    SetAlpha(0.0f);
}

}  // namespace petri
