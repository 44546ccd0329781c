/*
 * Listens for merges on the TrainController of the same object from Start to OnDestroy, and asks
 * the pool for an effect on the merged wagon's transform. Without effect data or a pool, a merge
 * passes with no effect.
 */
#include "game/train/WagonMergingVFX.h"

#include "game/train/TrainController.h"
#include "game/train/Wagon.h"

namespace petri {

void WagonMergingVFX::Start() {
    _controller = GetComponent<TrainController>();
    if (_controller) _controller->onWagonMerged.Add(this, &WagonMergingVFX::OnMerged);
}

void WagonMergingVFX::OnDestroy() {
    if (_controller) _controller->onWagonMerged.Remove(this, &WagonMergingVFX::OnMerged);
}

void WagonMergingVFX::OnMerged(Wagon& wagon) {
    if (_vfxData && _pool) _pool->GetObject(*_vfxData, Vec3::Zero(), false, true, &wagon.transform());
}

}  // namespace petri
