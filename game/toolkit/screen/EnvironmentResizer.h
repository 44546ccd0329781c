#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "game/toolkit/screen/ScreenSize.h"

namespace petri {

// Shows the scene variant made for the screen shape closest to the device's and hides the others.
class EnvironmentResizer : public FieldComponent<EnvironmentResizer> {
public:
    EnvironmentResizer();

    void Start() override;

    std::vector<ScreenSize> screenSizes;
    // Kept for the content; there is no editor to preview in.
    bool useInEditor = false;

    template <class V>
    void Fields(V& v) {
        v("screenSizes", screenSizes);
        v("useInEditor", useInEditor);
    }
};

}  // namespace petri
