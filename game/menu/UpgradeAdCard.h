#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace petri {

// The stripes of a card's advertisement offer, scrolling across its image.
class UpgradeAdCard : public FieldComponent<UpgradeAdCard> {
public:
    template <class V>
    void Fields(V& v) {
        v("image", image);
        v("_offsetSpeed", _offsetSpeed);
    }

    void OnEnable() override { ApplyOffset(); }
    void Start() override { ApplyOffset(); }
    void Update() override;

    Vec2 Offset() const { return _offset; }

    Ref<Image> image;

private:
    void ApplyOffset() const;

    // Picture widths per second.
    Vec2 _offsetSpeed;
    Vec2 _offset;
};

}  // namespace petri
