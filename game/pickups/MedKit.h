#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Ref.h"
#include "game/pickups/IBooster.h"
#include "game/pickups/TriggerItem.h"

namespace petri {

// A repair pickup: the car that touches it hands the repair to its train, which heals its most
// damaged car. The healer launches these; the collider stays off while one is in the air.
class MedKit : public FieldComponent<MedKit, TriggerItem>, public IBooster {
public:
    template <class V>
    void Fields(V& v) {
        TriggerItem::Fields(v);
        v("_hpRepair", _hpRepair);
        v("_effect", _effect);
        v("_trail", _trail);
        v("_collider", _collider);
    }

    // A flight still under way when the kit goes back to its pool must not move it once reused.
    void OnDisable() override;
    void Action(Wagon& wagon) override;
    void EnableCollider(bool enable);
    void EnableTrail(bool enable);

    float HpRepair() const { return _hpRepair; }
    bool IsColliderEnabled() const { return _collider && _collider->Enabled(); }

private:
    float _hpRepair = 0.0f;
    Template _effect;
    Ref<TrailRenderer> _trail;
    Ref<Collider> _collider;
};

}  // namespace petri
