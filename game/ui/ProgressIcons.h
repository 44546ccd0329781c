#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace petri {

// One wave marker of the progress bar: a check mark once the wave is won, a skull on the boss wave.
class ProgressIcons : public FieldComponent<ProgressIcons> {
public:
    template <class V>
    void Fields(V& v) {
        v("_checkImage", _checkImage);
        v("_scullImage", _scullImage);
    }

    void Activate(bool isScull);

private:
    Ref<Image> _checkImage;
    Ref<Image> _scullImage;
};

}  // namespace petri
