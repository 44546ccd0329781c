#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/ui/Graphic.h"

namespace petri {

// A whole picture made at run time (a camera's render, a readback) filling its rectangle.
class RawImage : public FieldComponent<RawImage, Graphic> {
public:
    const Image2D* Texture() const { return _texture; }
    void SetTexture(const Image2D* texture) { _texture = texture; }

    void Populate(DrawList2D& out, const DrawState& state) const override;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
    }

private:
    const Image2D* _texture = nullptr;
};

}  // namespace petri
