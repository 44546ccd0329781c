/*
 * Declares a component that links a train's merge event to an object pool. The effect data comes
 * from the loaded fields and the pool by injection, while the controller is looked up in Start, so
 * all three can be null and are tested before use.
 */
#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/scene/Ref.h"
#include "game/toolkit/pool/ObjectPoolController.h"
#include "game/toolkit/pool/PoolableObjectData.h"

namespace petri {

class TrainController;
class Wagon;

// Shows the pooled merge effect on every wagon a merge makes.
class WagonMergingVFX : public FieldComponent<WagonMergingVFX> {
public:
    template <class V>
    void Fields(V& v) {
        v("_vfxData", _vfxData);
        v.Inject(_pool);
    }

    void Start() override;
    void OnDestroy() override;

    void OnMerged(Wagon& wagon);

private:
    const PoolableObjectData* _vfxData = nullptr;
    ObjectPoolController* _pool = nullptr;
    // Kept from Start so that OnDestroy unsubscribes from the same controller.
    Ref<TrainController> _controller;
};

}  // namespace petri
