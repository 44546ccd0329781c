#pragma once
#include "engine/assets/FieldComponent.h"
#include "game/ads/MediationAdProvider.h"

namespace petri {

// Starts the mediation SDK when the first scene is created, with the SDK key and network settings
// kept in the provider asset.
class MediationSdkInit : public FieldComponent<MediationSdkInit> {
public:
    void Awake() override;

    template <class V>
    void Fields(V& v) {
        v("_keyStorage", _keyStorage);
    }

private:
    const MediationAdProvider* _keyStorage = nullptr;
};

}  // namespace petri
