#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace petri {

// Fits its own rectangle to the device's safe area (the screen less notches and rounded corners)
// by setting its anchors to the safe area's fractions of the screen.
class AdaptiveSafeArea : public FieldComponent<AdaptiveSafeArea> {
public:
    void Awake() override;
    void Start() override;
    void Resize(Rect safeArea);

    // Nothing of it is set in the content: it finds its rectangle and canvas itself.
    template <class V>
    void Fields(V&) {}

private:
    Ref<RectTransform> _safeAreaRect;
    Ref<Canvas> _canvas;
    Rect _lastSafeArea;
};

}  // namespace petri
