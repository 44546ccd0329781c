/*
 * Stretches or shortens each trail by its own starting time, which Awake must record first.
 */
#include "game/train/TrailsController.h"

namespace petri {

void TrailsController::Awake() {
    _startTimes.clear();
    // A missing trail still takes a 0 entry, so both lists share indices. A trail authored at 0.5
    // lasts 1.0 after one added step.
    for (const auto& trail : _trailRenderers) _startTimes.push_back(trail ? trail->time : 0.0f);
}

void TrailsController::AddTrailTime() { Lengthen(1.0f); }

void TrailsController::RemoveTrailTime() { Lengthen(-1.0f); }

// Not clamped: more removals than additions leave a negative time.
void TrailsController::Lengthen(float steps) {
    for (std::size_t i = 0; i < _trailRenderers.size() && i < _startTimes.size(); ++i)
        if (TrailRenderer* trail = _trailRenderers[i].Get()) trail->time += steps * _startTimes[i];
}

void TrailsController::TurnOffTrails() {
    for (const auto& trail : _trailRenderers)
        if (trail) trail->SetEnabled(false);
}

}  // namespace petri
