/*
 * Measures health lost since the last shock wave and runs the wave as a routine, during which the
 * summoner counts as paused.
 */
#include "game/enemies/KokkaMother.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/train/Wagon.h"

namespace petri {

void KokkaMother::OnEnable() {
    Summoner::OnEnable();
    _dividedHealth = _maxHealth;
}

void KokkaMother::ResetPauses() {
    Summoner::ResetPauses();
    _waveCoroutine = {};
}

void KokkaMother::TakeDamage(float damage) {
    Summoner::TakeDamage(damage);
    // With 100 full health and a share of 0.2, the first wave comes at 80 or below; if that hit
    // left 75, the next comes at 55.
    if (_health <= 0 || _dividedHealth - _health < _maxHealth * _waveHealthPercent) return;
    if (_waveCoroutine.IsRunning() || _isSummoning) return;
    _dividedHealth = _health;
    _waveCoroutine = StartRoutine(WaveAttack());
}

Routine KokkaMother::WaveAttack() {
    if (_anim) _anim->SetTrigger(ATTACK_KEY);
    _speed = 0;
    co_await WaitForSeconds(_attackTiming);
    for (Collider* collider : Physics::OverlapSphere(transform().Position(), _waveRadius))
        if (Wagon* wagon = collider->gameObject().GetComponent<Wagon>()) wagon->TakeDamage(_waveDamage);
    co_await WaitForSeconds(_endAttackTiming - _attackTiming);
    // Cleared before walking resumes, so IsPaused no longer sees this wave.
    _waveCoroutine = {};
    ResumeWalking();
}

}  // namespace petri
