#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "game/core/EnemyType.h"
#include "game/modules/WagonModule.h"

namespace petri {

// On its reload cycle it fires a short ray at the nearest enemy of a listed type, which fights for
// the train for a while and is hurt when it turns back.
class Recruiter : public FieldComponent<Recruiter, WagonModule> {
public:
    template <class V>
    void Fields(V& v) {
        WagonModule::Fields(v);
        v("_chargeVFX", _chargeVFX);
        v("_rayVFX", _rayVFX);
        v("_additiveRayVFX", _additiveRayVFX);
        v("_lazerParent", _lazerParent);
        v("_lazerDuration", _lazerDuration);
        v("_rayRaduis", _rayRaduis);
        v("_recruitDuration", _recruitDuration);
        v("_damage", _damage);
        v("_recruitableEnemies", _recruitableEnemies);
    }

    void Action() override;

    bool IsRayShown() const { return _rayVFX && _rayVFX->ActiveSelf(); }

private:
    Routine ShootVFX(Vec3 pos);
    void ShowRay(bool shown);

    Ref<ParticleSystem> _chargeVFX;
    // The beam and its glow: stretched along their local z from the emitter to the target.
    Ref<GameObject> _rayVFX;
    Ref<GameObject> _additiveRayVFX;
    Ref<Transform> _lazerParent;
    float _lazerDuration = 0.05f;
    float _rayRaduis = 7.0f;
    float _recruitDuration = 5.0f;
    float _damage = 10.0f;
    std::vector<EnemyType> _recruitableEnemies;
};

}  // namespace petri
