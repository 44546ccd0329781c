/*
 * Keeps a pressed flag from pointer calls and turns it, with the interactable state, into the
 * target graphic's tint. State changes end in ApplyTint, except in OnDisable, which sets the
 * normal colour directly.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"

namespace petri {

void Selectable::Awake() {
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
    // The pointer dispatch passes over disabled components, so the up that would clear this might
    // not arrive.
    _pressed = false;
    if (_targetGraphic) _targetGraphic->SetTint(_colors.normalColor);
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) _pressed = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::InteractableAt(transform()); }

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    ApplyTint();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The graphic given up goes back to white, or it would keep the colour of the last state.
    if (_targetGraphic) _targetGraphic->SetTint(Color::White());
    _targetGraphic = graphic;
    ApplyTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    _pressed = true;
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    _pressed = false;
    ApplyTint();
}

void Selectable::ApplyTint() const {
    if (!_targetGraphic) return;
    // Disabled goes before pressed: a canvas group may block use while the pointer is still down.
    if (!IsInteractable()) _targetGraphic->SetTint(_colors.disabledColor);
    else _targetGraphic->SetTint(_pressed ? _colors.pressedColor : _colors.normalColor);
}

void Selectable::AnnounceUse() const {
    if (auto* ui = World::Instance().FindService<UiSystem>()) ui->controlUsed.Invoke();
}

}  // namespace petri
