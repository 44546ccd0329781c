#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"

namespace petri {

// The base of the controls: usable or not (its own flag and the canvas groups above it), pressed
// while a pointer holds it, and tinting its target graphic (by default the graphic on its own
// object) with the colour of that state.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Its own flag and every canvas group above it allow use.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Canvas groups may change without telling: the tint follows every frame.
    void LateUpdate() override { ApplyTint(); }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

    template <class V>
    void Fields(V& v) {
        v("interactable", _interactable);
        v("colors", _colors);
        v("targetGraphic", _targetGraphic);
    }

protected:
    void ApplyTint() const;
    // Tells the interface that this control acted on a click.
    void AnnounceUse() const;

private:
    bool _interactable = true;
    ColorBlock _colors;
    Ref<Graphic> _targetGraphic;
    bool _pressed = false;
};

}  // namespace petri
