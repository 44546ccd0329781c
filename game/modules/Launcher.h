#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/assets/FieldComponent.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/modules/RangedWeapon.h"
#include "game/modules/Rocket.h"

namespace petri {

// A gun of homing rockets. It aims like the other guns, or spins its launcher round all the time
// and lets the rockets find their own way; each rocket homes on the target of its shot.
class Launcher : public FieldComponent<Launcher, RangedWeapon> {
public:
    enum class BehaviourType : std::int32_t { Aim = 0, TurnAround = 1 };

    template <class V>
    void Fields(V& v) {
        RangedWeapon::Fields(v);
        v("_behaviourType", _behaviourType);
        v("_rocketPrefab", _rocketPrefab);
        v("_rocketLifetime", _rocketLifetime);
        v("_hasExplosion", _hasExplosion);
        v("_explosionRadius", _explosionRadius);
        v("_rocketTurnSpeed", _rocketTurnSpeed);
        v("_rocketTurnSpeedAcceleration", _rocketTurnSpeedAcceleration);
        v("_rotator", _rotator);
        v("_degPerSecond", _degPerSecond);
    }

    void Update() override;
    using RangedWeapon::LookOnTarget;
    void LookOnTarget(Enemy* enemy) override;
    // A phase shift of the spin; the reload is not shifted.
    void SetOffset(int wagonIndex) override;
    void Shoot(Vec3 shootPos, float reloadTime) override;
    void SpreadShot(Vec3 shootPos, Vec3 gunBarrelPos, bool ignoreSpread) override;

    Vec3 Angles() const { return _angles; }

private:
    BehaviourType _behaviourType = BehaviourType::Aim;
    Ref<Rocket> _rocketPrefab;
    float _rocketLifetime = 3.0f;
    bool _hasExplosion = false;
    float _explosionRadius = 0.0f;
    float _rocketTurnSpeed = 90.0f;
    float _rocketTurnSpeedAcceleration = 0.0f;
    Ref<Transform> _rotator;
    float _degPerSecond = 0.0f;
    Vec3 _angles = Vec3::Zero();
};

template <>
struct EnumTable<Launcher::BehaviourType> {
    static constexpr std::pair<Launcher::BehaviourType, std::string_view> entries[] = {
        {Launcher::BehaviourType::Aim, "Aim"},
        {Launcher::BehaviourType::TurnAround, "TurnAround"},
    };
};

}  // namespace petri
