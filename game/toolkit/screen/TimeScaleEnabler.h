#pragma once
#include "engine/assets/FieldComponent.h"

namespace petri {

// Sets the time scale while its object is shown, and another when it is hidden: by default the
// game stands still under a popup.
class TimeScaleEnabler : public FieldComponent<TimeScaleEnabler> {
public:
    void OnEnable() override;
    void OnDisable() override;

    float enableTimeScale = 0;
    float disableTimeScale = 1;

    template <class V>
    void Fields(V& v) {
        v("enableTimeScale", enableTimeScale);
        v("disableTimeScale", disableTimeScale);
    }
};

}  // namespace petri
