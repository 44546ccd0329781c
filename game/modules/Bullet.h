#pragma once
#include <optional>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Vec3.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Ref.h"
#include "game/modules/Timer.h"

namespace petri {

class ObjectPoolController;
class PoolableObjectData;

// The visible shot of a gun. The damage was dealt by the ray when it was fired; the bullet only flies
// to what the ray hit, or straight on, and goes back to its pool when it arrives or its time is up.
class Bullet : public FieldComponent<Bullet> {
public:
    // Squared distance from the hit collider at which the bullet counts as arrived.
    static constexpr float kArrivalSqrDistance = 2.0f;

    template <class V>
    void Fields(V&) {}

    // Takes a bullet of `data` from the pool at a world position, with no parent and no local turn, and
    // sends it off.
    static void Fire(ObjectPoolController& pool, const PoolableObjectData& data, Vec3 position, float speed,
                     Collider* hitCollider, Vec3 shootDir, float leftTime);

    // Called right after the bullet is taken from `pool`. A zero direction keeps it in place.
    void Init(ObjectPoolController& pool, float speed, Collider* hitCollider, Vec3 shootDir, float leftTime);

    void FixedUpdate() override;

    bool IsFlying() const { return _timer.has_value(); }
    float Speed() const { return _speed; }
    Vec3 ShootDir() const { return _shootDir; }
    Collider* HitCollider() const { return _hitCollider.Get(); }

private:
    void ReturnToPool();

    float _speed = 0.0f;
    Vec3 _shootDir = Vec3::Zero();
    Ref<Collider> _hitCollider;
    ObjectPoolController* _pool = nullptr;
    std::optional<Timer> _timer;
};

}  // namespace petri
