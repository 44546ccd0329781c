/*
 * Picks one enemy per activation, recruits it, then runs the beam effect as a routine. The attack
 * position is read once, so ShootVFX aims at that fixed point and does not follow the enemy while
 * the beam shows.
 */
#include "game/modules/Recruiter.h"

#include "engine/core/Color.h"
#include "game/enemies/Enemy.h"
#include "game/modules/BulletRaycast.h"

namespace petri {

void Recruiter::Action() {
    Enemy* enemy = BulletRaycast::ClosestEnemy(Search(), transform().Position(), 2.0f * _rayRaduis,
                                               _recruitableEnemies, 0.0f);
    // Finding nobody still costs a full reload, since WagonModule::Tick restarts the cycle after
    // Action whatever it did.
    if (!enemy) return;
    enemy->Recruit(_recruitDuration, _damage, Color::Clear());
    StartRoutine(ShootVFX(enemy->GetAttackPosition()));
}

Routine Recruiter::ShootVFX(Vec3 pos) {
    if (_chargeVFX) _chargeVFX->Stop();
    Transform& emitter = _lazerParent ? *_lazerParent : transform();
    emitter.LookAt(pos, Vec3::Up());
    const float distance = Vec3::Distance(emitter.Position(), pos);
    for (const Ref<GameObject>& ray : {_rayVFX, _additiveRayVFX}) {
        if (!ray) continue;
        Transform& beam = ray->transform();
        // At distance 10 the z scale is 10 and the centre sits at 5, so a unit-long mesh centred
        // on its pivot runs from the emitter to the target.
        beam.SetLocalScale({beam.LocalScale().x, beam.LocalScale().y, distance});
        beam.SetLocalPosition({0.0f, 0.0f, distance / 2.0f});
    }
    ShowRay(true);
    co_await WaitForSeconds(_lazerDuration);
    ShowRay(false);
    if (_chargeVFX) _chargeVFX->Play();
}

void Recruiter::ShowRay(bool shown) {
    if (_rayVFX) _rayVFX->SetActive(shown);
    if (_additiveRayVFX) _additiveRayVFX->SetActive(shown);
}

}  // namespace petri
