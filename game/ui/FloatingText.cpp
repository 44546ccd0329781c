/*
 * Animates a point in the world and projects it onto the canvas every LateUpdate, so the text
 * stays over its spot while the camera moves. Move restarts everything for a reused text, and the
 * end of the sequence deactivates the object.
 */
#include "game/ui/FloatingText.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace petri {

void FloatingText::LateUpdate() { PlaceOnScreen(); }

void FloatingText::OnDisable() { _moveSequence.Kill(true); }

// A move started under an inactive parent is never completed by OnDisable; its callbacks must
// not outlive the text.
void FloatingText::OnDestroy() { _moveSequence.Kill(); }

void FloatingText::Move(Vec3 position) {
    // Killed without completing, so the old sequence's callback cannot hide the text that is about
    // to be shown.
    _moveSequence.Kill();
    gameObject().SetActive(true);
    _worldPosition = position;
    PlaceOnScreen();
    // The previous fade left the text at alpha 0.
    if (text) text->SetColor(text->color().WithAlpha(1.0f));

    const Vec3 up = _moveOnlyY ? Vec3::Up() : transform().Up();
    // The tween changes the stored world point, not the transform; PlaceOnScreen carries it to the
    // screen.
    _moveSequence = Tween::Sequence().Append(
        Tween::To(
            *this, [this] { return _worldPosition; }, [this](Vec3 p) { _worldPosition = p; },
            position + up * _moveDistance, _moveTime)
            .SetEase(_moveEase));
    if (Text* label = text.Get()) {
        // The fade ends together with the rise: with a move of 1.0 and a hide time of 0.4 it
        // starts at 0.6. A hide time longer than the move starts at 0.
        _moveSequence.Insert(std::max(_moveTime - _hideTime, 0.0f),
                             Tween::Fade(
                                 *label, [label] { return label->color(); }, [label](Color c) { label->SetColor(c); },
                                 0.0f, _hideTime));
    }
    _moveSequence.OnComplete([this] { gameObject().SetActive(false); });
}

void FloatingText::PlaceOnScreen() {
    if (!_camera) return;
    const Vec3 screen = _camera->WorldToScreenPoint(_worldPosition);
    transform().SetPosition({screen.x, screen.y, transform().Position().z});
}

}  // namespace petri
