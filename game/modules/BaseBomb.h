#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/GameState.h"

namespace petri {

class EnemyDamageable;

// A bomb lying on the arena floor: once armed, the first enemy to touch its trigger sets it off, and
// the blast reaches every enemy within the explosion radius. A bomb still lying when the next wave
// starts is removed.
class BaseBomb : public Component, public ContactListener {
public:
    template <class V>
    void Fields(V& v) {
        v("ExplosionRadius", ExplosionRadius);
        v("_detonateVFX", _detonateVFX);
        v("_detonateSprite", _detonateSprite);
        v("_detonateCollider", _detonateCollider);
        v("_detonateRadius", _detonateRadius);
    }

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;

    // Arms or disarms the trigger, showing its ground marker with it.
    virtual void EnableCollider(bool enable);
    virtual void CheckState(GameState state);
    // The blast: gathers the enemies in reach and hands them to the kind of bomb.
    virtual void Action();
    virtual void Action(const std::vector<EnemyDamageable*>& enemies) = 0;

    // The trigger's radius; the marker is scaled to it.
    void SetDetonateRadius(float radius);
    float DetonateRadius() const { return _detonateRadius; }
    bool WasExploded() const { return _wasExploded; }
    bool IsArmed() const { return _detonateCollider && _detonateCollider->Enabled(); }

    float ExplosionRadius = 0.0f;

protected:
    // Detached first, so the effect plays out after the bomb is gone.
    static void PlayDetached(ParticleSystem* effect);
    void HideMarker();

    Ref<ParticleSystem> _detonateVFX;
    Ref<Transform> _detonateSprite;
    Ref<SphereCollider> _detonateCollider;
    float _detonateRadius = 0.0f;
    std::vector<EnemyDamageable*> _explodedEnemies;
    bool _wasExploded = false;
};

}  // namespace petri
