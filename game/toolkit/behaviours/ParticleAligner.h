#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Ref.h"

namespace petri {

// New particles of the effect on this object face the way the object faces.
class ParticleAligner : public FieldComponent<ParticleAligner> {
public:
    template <class V>
    void Fields(V&) {}

    void Start() override;
    void Update() override;

private:
    Ref<ParticleSystem> _particleSystem;
};

}  // namespace petri
