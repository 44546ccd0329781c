#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/core/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Text.h"

namespace petri {


// A short message that rises from a point of the arena and fades out, then waits in its pool.
// It lives on the canvas: its rectangle follows the camera's view of the world point it keeps.
class FloatingText : public FieldComponent<FloatingText> {
public:
    template <class V>
    void Fields(V& v) {
        v("text", text);
        v("_moveDistance", _moveDistance);
        v("_moveOnlyY", _moveOnlyY);
        v("_moveEase", _moveEase);
        v("_moveTime", _moveTime);
        v("_hideTime", _hideTime);
    }

    void LateUpdate() override;
    // A message cut short still ends where it was going, faded, and back in the pool.
    void OnDisable() override;
    void OnDestroy() override;

    // Shows the text at a world point and starts its rise and fade.
    void Move(Vec3 position);
    // Null keeps the text where it is on the canvas.
    void SetCamera(Camera* camera) { _camera = camera; }
    Vec3 WorldPosition() const { return _worldPosition; }

    Ref<Text> text;

private:
    void PlaceOnScreen();

    float _moveDistance = 2.0f;
    bool _moveOnlyY = true;
    Ease _moveEase = Ease::OutQuad;
    float _moveTime = 1.0f;
    float _hideTime = 0.4f;
    Ref<Camera> _camera;
    Vec3 _worldPosition;
    SequenceHandle _moveSequence;
};

}  // namespace petri
