/*
 * Holds the head car's stats and health, and moves its model and health bar to match. The
 * controller calls RotationChange after steering; it compares the heading with the one stored at
 * the last lean, so the order of reading and storing matters. Upgrades and extra armour change the
 * stats and then rebuild the bar. Contacts and death are passed on to the controller, by a direct
 * call and through onDeath.
 */
#include "game/train/Locomotive.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Time.h"
#include "game/train/TrainController.h"

namespace petri {

void Locomotive::Init(TrainController& controller) {
    Controller = &controller;
    CreateHealthBar();
    // The cast leaves this null when the created bar is of another kind, so each later use tests
    // it.
    _locomotiveHealthBar = dynamic_cast<LocomotiveHealthBar*>(_healthBar.Get());
    _baseMaxHealth = _maxHealth;
    _health = _baseMaxHealth;
    if (_locomotiveHealthBar) {
        _locomotiveHealthBar->Init(_baseMaxHealth, _baseMaxHealth);
        _locomotiveHealthBar->Refresh(_maxHealth);
    }
}

void Locomotive::RotationChange(float angle, float smoothValue) {
    const int turn = GetTurnValue();
    if (turn != 0) {
        Tilt(angle, turn, smoothValue);
        return;
    }
    // The side flips once more than a quarter second has passed, while the angle is drawn anew on
    // each call, so the model rocks unevenly.
    if (Time::Seconds() > _lastTiltTime + 0.25f) {
        _tiltTurn = -_tiltTurn;
        _lastTiltTime = Time::Seconds();
    }
    Tilt(static_cast<float>(Random::Range(10, 16)), _tiltTurn, smoothValue);
}

void Locomotive::Tilt(float angle, int turn, float smooth) {
    if (_locomotiveTransform) {
        const Quat target = Quat::Euler(static_cast<float>(turn) * angle, -90.0f, 0.0f);
        const Quat current = _locomotiveTransform->LocalRotation();
        _locomotiveTransform->SetLocalRotation(Quat::Slerp(current, target, Time::DeltaTime() * smooth));
    }
    // Stored even without a model, because GetTurnValue measures the next turn from here.
    // RotationChange must therefore read the turn before it calls Tilt.
    _lastTransormForward = transform().Forward();
}

int Locomotive::GetTurnValue() const {
    const Vec3 u = _lastTransormForward;
    const Vec3 v = transform().Forward();
    const float root = std::sqrt(u.SqrMagnitude() * v.SqrMagnitude());
    // A zero vector, such as the stored heading before the first lean, counts as no turn instead
    // of dividing by zero. The clamp keeps rounding from pushing acos outside its domain.
    const float angle =
        root < 1e-15f ? 0.0f : std::acos(Mathf::Clamp(Vec3::Dot(u, v) / root, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    // The up component of u x v: positive for a turn to the right, clockwise seen from above.
    const float up = u.z * v.x - u.x * v.z;
    const float signedAngle = up >= 0.0f ? angle : -angle;
    if (signedAngle < 0.0f) return 1;
    if (signedAngle > 0.0f) return -1;
    return 0;
}

void Locomotive::AddUpgrade(UpgradeType upgradeType, const std::vector<float>& values, int level) {
    if (level < 1) return;
    // With values {120, 150}, level 2 applies 150 and level 3 is logged and leaves the stats as
    // they were.
    if (static_cast<std::size_t>(level) > values.size()) {
        Log::Error("Upgrade {} has no value for level {}", EnumName(upgradeType), level);
        return;
    }
    ConfirmUpgrade(upgradeType, values[static_cast<std::size_t>(level - 1)]);
}

void Locomotive::ConfirmUpgrade(UpgradeType type, float value) {
    switch (type) {
        case UpgradeType::Armor:
            // Armour replaces the base and current maximum and also fills the health, dropping any
            // extra health added before.
            _maxHealth = _baseMaxHealth = _health = value;
            break;
        case UpgradeType::Speed:
            _movementSpeed = value;
            break;
        case UpgradeType::RamDamage:
            _attackDamage = value;
            break;
        case UpgradeType::Radius:
            _turnRadius = value;
            break;
        case UpgradeType::AttackSpeed:
            break;
    }
    ReinitBar();
}

void Locomotive::AddExtraHealth(float health) {
    _maxHealth += health;
    // With a base of 100, adding 25 gives health and maximum 125; the base stays 100, so the bar
    // is given both numbers.
    _health = _maxHealth;
    ReinitBar();
    if (_locomotiveHealthBar) _locomotiveHealthBar->Refresh(_health);
}

void Locomotive::ReinitBar() {
    if (_locomotiveHealthBar) _locomotiveHealthBar->Init(_baseMaxHealth, _maxHealth);
}

void Locomotive::OnCollisionEnter(const Collision& collision) {
    if (collision.contacts.empty() || !Controller) return;
    const ContactPoint& contact = collision.contacts.front();
    // Only the first contact counts, and its normal is reversed before the controller works out
    // the reflection.
    Controller->CalculateReflection(transform().Position(), transform().Forward(), -contact.normal, contact.point);
}

void Locomotive::Die() {
    Wagon::Die();
    onDeath.Invoke();
}

}  // namespace petri
