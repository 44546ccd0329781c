/*
 * Launches med-kits in a chain of tweens. Action takes a kit from the pool and grows it on the
 * spawn point, PushUp waits and then shoots it above the camera, and FallDown drops it to a
 * landing point. Each stage is started by the one before, and the callbacks hold Refs because the
 * kit or the healer may be gone by the time they run.
 */
#include "game/modules/Healer.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "game/modules/LandingPoint.h"
#include "game/pickups/MedKit.h"

namespace petri {

namespace {
// Above the camera, so the kit leaves the picture before it falls back in.
constexpr float kRiseAboveCamera = 5.0f;
constexpr float kRiseSeconds = 0.3f;
constexpr float kFallSeconds = 1.0f;
constexpr float kGrowSeconds = 0.5f;
}  // namespace

void Healer::Init(const EnemyIndex& enemies, petri::Wagon& wagon) {
    WagonModule::Init(enemies, wagon);
    _damageZoneManager = World::Instance().FindObjectOfType<ArenaBorders>();
    _camera = Camera::Main();
}

void Healer::ChangeState(GameState state) {
    WagonModule::ChangeState(state);
    if (state == GameState::Game) _lastReloadTime = Time::Seconds();
}

void Healer::Action() {
    if (!pool || !_medkitData) {
        Log::Error("{} has no med-kit pool", gameObject().Name());
        return;
    }
    Transform& spawn = _medKitSpawnPos ? *_medKitSpawnPos : transform();
    GameObject& object = pool->GetObject(*_medkitData, spawn.Position(), true, spawn.EulerAngles(), true, true, &spawn);
    auto* medKit = object.GetComponent<MedKit>();
    if (!medKit) {
        Log::Error("{} is no med-kit", object.Name());
        // The object goes back to the pool, or every failed launch would leave one standing on the
        // roof.
        pool->ReturnObject(object);
        return;
    }
    Tween::Scale(object.transform(), 1.0f, kGrowSeconds).From(Vec3::Zero()).SetEase(Ease::OutBack);
    // Off until the kit has landed, so it can't be touched while it grows or flies.
    medKit->EnableCollider(false);
    PushUp(*medKit);
}

Vec3 Healer::CheckDamageZone(Vec3 position) const {
    return LandingPoint(position, RepairKitFallDistance, _damageZoneManager.Get());
}

void Healer::PushUp(MedKit& medKit) {
    // With the camera at height 20 the kit rises to 25; without a camera the healer's own height
    // is the base.
    const float top = (_camera ? _camera->transform().Position().y : transform().Position().y) + kRiseAboveCamera;
    const Ref<MedKit> kit(medKit);
    const Ref<Healer> self(this);
    // The delay leaves the kit on the roof while it grows: with the default of 1 second, the 0.5
    // second growth is over before the launch.
    Tween::MoveY(medKit.transform(), top, kRiseSeconds)
        .SetDelay(_reloadTime2)
        .OnStart([kit, self] {
            if (!kit) return;
            if (self && self->_animator) {
                self->_animator->SetSpeed(2.0f);
                self->_animator->Play("Rise");
            }
            // Let go of the wagon only now, so that it rode along during the delay.
            kit->transform().SetParent(nullptr, true);
            kit->EnableTrail(true);
        })
        .OnComplete([kit, self] {
            if (kit && self) self->FallDown(*kit);
        });
}

void Healer::FallDown(MedKit& medKit) {
    if (_animator) {
        // A longer reload plays the state slower: a reload time of 2 gives a speed of 1 / 4 =
        // 0.25.
        _animator->SetSpeed(1.0f / (_reloadTime * 2.0f));
        _animator->Play("Down");
    }
    Transform& kit = medKit.transform();
    kit.SetLocalScale(Vec3::One());
    kit.SetRotation(Quat::Identity());
    const Ref<MedKit> landed(medKit);
    Tween::Move(kit, CheckDamageZone(kit.Position()), kFallSeconds).OnComplete([landed, poof = _poofEffect] {
        if (!landed) return;
        landed->EnableCollider(true);
        if (poof) poof.Instantiate().transform().SetPosition(landed->transform().Position());
    });
}

}  // namespace petri
