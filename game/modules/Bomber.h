#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/assets/Template.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/enemies/ArenaBorders.h"
#include "game/modules/DamageBomb.h"
#include "game/modules/WagonModule.h"

namespace petri {

// Lobs damage bombs to random points around its wagon on its reload cycle: each grows on the spawn
// point, waits, flies up and down in an arc, lands, and arms itself.
class Bomber : public FieldComponent<Bomber, WagonModule> {
public:
    template <class V>
    void Fields(V& v) {
        WagonModule::Fields(v);
        v("_bombPrefab", _bombPrefab);
        v("_bombSpawnPoint", _bombSpawnPoint);
        v("_poofEffect", _poofEffect);
        v("animDuration", animDuration);
        v("animY", animY);
        v("_spawnCount", _spawnCount);
        v("_reloadTime2", _reloadTime2);
        v("_fallRadius", _fallRadius);
        v("_damage", _damage);
        v("_pushForce", _pushForce);
        v("_detonateRadius", _detonateRadius);
        v("_explosionRadius", _explosionRadius);
    }

    void Init(const EnemyIndex& enemies, petri::Wagon& wagon) override;
    // Entering the game postpones the next throw by a full reload.
    void ChangeState(GameState state) override;
    void Action() override;

    // A random point within the fall radius of position, on the floor, inside the arena.
    Vec3 CheckDamageZone(Vec3 position) const;

    float animDuration = 1.0f;
    float animY = 2.0f;

private:
    void ThrowBomb(DamageBomb& bomb);
    void FallDown(DamageBomb& bomb);

    Ref<DamageBomb> _bombPrefab;
    Ref<Transform> _bombSpawnPoint;
    Template _poofEffect;
    int _spawnCount = 1;
    float _reloadTime2 = 1.0f;
    float _fallRadius = 5.0f;
    float _damage = 1.0f;
    float _pushForce = 5.0f;
    float _detonateRadius = 1.0f;
    float _explosionRadius = 1.0f;
    Ref<ArenaBorders> _damageZoneManager;
};

}  // namespace petri
