/*
 * Keeps a car's health and shows its changes on the bar. TakeDamage calls Die once health falls to
 * zero or below, and Die has the controller take the car out. TakeMedkit lets the controller
 * choose whom to heal, while RepairWagon heals this car and can send a surplus back through the
 * controller. Until Init sets the controller and the bar, the steps that need them are skipped.
 */
#include "game/train/Wagon.h"

#include <cmath>

#include "engine/scene/World.h"
#include "game/core/SoundCues.h"
#include "game/enemies/Enemy.h"
#include "game/train/TrainController.h"
#include "game/ui/HealthBarCreation.h"

namespace petri {

std::vector<FieldProblem> Wagon::Validate() const {
    // NaN compares false with <= 0, so the finiteness test is what catches it.
    if (!std::isfinite(_maxHealth) || _maxHealth <= 0) return {OutOfRange("_maxHealth", _maxHealth, "a maximum health is finite and above 0")};
    return {};
}

void Wagon::OnDestroy() {
    if (_healthBar) Destroy(_healthBar->gameObject());
}

void Wagon::Init(TrainController& controller) {
    Controller = &controller;
    // Replaces the held bar without destroying it, and OnDestroy destroys just the one held last,
    // so a car is initialised once.
    CreateHealthBar();
    if (_healthBar) _healthBar->Init(_maxHealth);
    _health = _maxHealth;
}

void Wagon::InitModule(const EnemyIndex& enemies) {
    if (_wagonModule) _wagonModule->Init(enemies, *this);
}

void Wagon::CreateHealthBar() {
    if (!_healthBarPrefab) return;
    Transform& target = _healthBarTargetTrasform ? *_healthBarTargetTrasform : transform();
    _healthBar = CreateUnitHealthBar(*_healthBarPrefab, target);
}

void Wagon::SetupData(petri::WagonType type, int level) {
    _wagonType = type;
    _wagonLevel = level;
}

void Wagon::UpdateHealthBarPosition() {
    if (_healthBar) _healthBar->RepositionHealthBar();
}

void Wagon::TakeDamage(float damage) {
    if (!_canTakeDamage) return;
    // Read before the subtraction, as health is not clamped here: 10 hit for 15 gives -5 and dies,
    // and a further hit finds -5 and skips Die.
    const bool wasAlive = _health > 0.0f;
    _health -= damage;
    if (_healthBar) _healthBar->Refresh(_health);
    TakenDamage.Invoke(damage);
    SoundCues::Raise(SoundCue::Hit);
    if (_blink) {
        _blink->StartBlink();
        _blink->UseParticle(Color::White());
    }
    // A car that already died is out of the chain: hits landing in the same step must not remove it twice.
    if (_health <= 0.0f && wasAlive) Die();
}

void Wagon::TakeMedkit(float health) {
    if (Controller) Controller->RepairLowHpWagon(health);
}

void Wagon::RepairWagon(float health, bool maxHeal, bool useEffect) {
    float repaired = _maxHealth;
    if (!maxHeal) {
        if (_health >= _maxHealth) return;
        const float sum = _health + health;
        // At 90 of 100, a repair of 30 hands on 20. If this car is picked again, the flag makes
        // the nested call stop at 100 and drop the rest.
        if (sum > _maxHealth && Controller && !_passingSurplus) {
            // Handed on before this car's own health changes, so it may itself be picked again.
            _passingSurplus = true;
            Controller->RepairLowHpWagon(sum - _maxHealth);
            _passingSurplus = false;
        }
        repaired = Mathf::Clamp(sum, 0.0f, _maxHealth);
    }
    _health = repaired;
    if (useEffect) Spawn(_medkitParticle, &transform());
    if (_healthBar) _healthBar->Refresh(_health);
}

void Wagon::Attack(petri::Collider& other) {
    if (Enemy* enemy = other.gameObject().GetComponent<Enemy>()) enemy->Push(transform().Position(), PushForceOnCollision);
}

void Wagon::Die() {
    onDeath.Invoke();
    if (Controller) Controller->RemoveWagon(*this);
    // Has no parent, so the effect is not switched off with the car, which is held inactive after
    // its removal.
    Spawn(_dieParticle, nullptr);
    if (_healthBar) _healthBar->Reset();
}

void Wagon::Spawn(const Template& effect, Transform* parent) {
    if (!effect) return;
    GameObject& instance = effect.Instantiate();
    instance.transform().SetPositionAndRotation(transform().Position(), Quat::Identity());
    if (parent) instance.transform().SetParent(parent, true);
}

}  // namespace petri
