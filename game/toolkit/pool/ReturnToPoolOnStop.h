#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Ref.h"
#include "game/toolkit/pool/ObjectPoolController.h"

namespace petri {

// A pooled one-shot effect goes back to its pool when its particles are done (stop action
// Callback), instead of lying disabled where it played.
class ReturnToPoolOnStop : public FieldComponent<ReturnToPoolOnStop> {
public:
    template <class V>
    void Fields(V& v) {
        v.Inject(_pool);
    }

    void Awake() override;
    void OnDestroy() override;

private:
    void Return();

    ObjectPoolController* _pool = nullptr;
    Ref<ParticleSystem> _particles;
};

}  // namespace petri
