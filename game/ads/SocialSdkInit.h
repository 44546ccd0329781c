#pragma once
#include "engine/assets/FieldComponent.h"

namespace petri {

// Starts the social SDK when the first scene is created.
class SocialSdkInit : public FieldComponent<SocialSdkInit> {
public:
    void Awake() override;

    template <class V>
    void Fields(V&) {}
};

}  // namespace petri
