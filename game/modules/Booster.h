#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "game/modules/WagonModule.h"
#include "game/train/TrainController.h"

namespace petri {

// On its reload cycle it drives the whole train faster for a while, through the train's speed
// multiplier, with its exhaust burning. Multipliers are set, not stacked, as for the speed pickup.
class Booster : public FieldComponent<Booster, WagonModule> {
public:
    template <class V>
    void Fields(V& v) {
        WagonModule::Fields(v);
        v("_speedMultiplier", _speedMultiplier);
        v("_boostDuration", _boostDuration);
        v("_boostVFX", _boostVFX);
        v("_exhaust", _exhaust);
    }

    void Action() override;
    // A boost never outlives its wagon: a dead or merged booster gives the speed back at once.
    void Deactivate() override;
    void OnDestroy() override;

    bool IsBoosting() const { return static_cast<bool>(_boostedTrain); }
    float SpeedMultiplier() const { return _speedMultiplier; }
    float BoostDuration() const { return _boostDuration; }

private:
    Routine EndBoostLater();
    void EndBoost();
    void ShowBoost(bool shown);

    float _speedMultiplier = 1.3f;
    float _boostDuration = 1.5f;
    Ref<ParticleSystem> _boostVFX;
    Ref<GameObject> _exhaust;
    // The train running on this module's boost; none between boosts.
    Ref<TrainController> _boostedTrain;
    RoutineHandle _endRoutine;
};

}  // namespace petri
