#pragma once
#include <string>

#include "engine/assets/FieldComponent.h"

namespace petri {

// Shows an interstitial when its object is enabled and/or disabled.
class InterstitialTrigger : public FieldComponent<InterstitialTrigger> {
public:
    void OnEnable() override;
    void OnDisable() override;
    void ShowInterstitial();

    std::string Placement = "main_screen";
    bool ShowOnEnable = true;
    bool ShowOnDisable = false;

    template <class V>
    void Fields(V& v) {
        v("Placement", Placement);
        v("ShowOnEnable", ShowOnEnable);
        v("ShowOnDisable", ShowOnDisable);
    }
};

}  // namespace petri
