#pragma once
#include "engine/anim/Animator.h"
#include "engine/assets/FieldComponent.h"
#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/enemies/ArenaBorders.h"
#include "game/modules/WagonModule.h"
#include "game/toolkit/pool/ObjectPoolController.h"
#include "game/toolkit/pool/PoolableObjectData.h"

namespace petri {

class MedKit;

// On its reload cycle it grows a med-kit on its roof, shoots it high above the arena and lets it
// fall near the train, where it lies as a pickup.
class Healer : public FieldComponent<Healer, WagonModule> {
public:
    template <class V>
    void Fields(V& v) {
        WagonModule::Fields(v);
        v("_animator", _animator);
        v("_medkitData", _medkitData);
        v("_medKitSpawnPos", _medKitSpawnPos);
        v("_poofEffect", _poofEffect);
        v("_reloadTime2", _reloadTime2);
        v("RepairKitFallDistance", RepairKitFallDistance);
        v.Inject(pool);
    }

    void Init(const EnemyIndex& enemies, petri::Wagon& wagon) override;
    // Entering the game postpones the next launch by a full reload.
    void ChangeState(GameState state) override;
    void Action() override;

    // A random point within the fall distance of position, on the floor, inside the arena.
    Vec3 CheckDamageZone(Vec3 position) const;

    float RepairKitFallDistance = 5.0f;
    ObjectPoolController* pool = nullptr;

private:
    void PushUp(MedKit& medKit);
    void FallDown(MedKit& medKit);

    Ref<Animator> _animator;
    const PoolableObjectData* _medkitData = nullptr;
    Ref<Transform> _medKitSpawnPos;
    Template _poofEffect;
    float _reloadTime2 = 1.0f;
    Ref<ArenaBorders> _damageZoneManager;
    Ref<Camera> _camera;
};

}  // namespace petri
