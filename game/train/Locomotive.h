#pragma once
#include <vector>

#include "engine/core/Vec3.h"
#include "engine/physics/Collision.h"
#include "game/core/UpgradeType.h"
#include "game/train/TrailsController.h"
#include "game/train/Wagon.h"
#include "game/ui/LocomotiveHealthBar.h"

namespace petri {

// The head car: the numbers that govern how the train moves, the ram damage, the armour-aware bar,
// and a model that leans into turns and rocks while running straight.
class Locomotive : public FieldComponent<Locomotive, Wagon> {
public:
    template <class V>
    void Fields(V& v) {
        Wagon::Fields(v);
        v("_trailsController", _trailsController);
        v("_locomotiveTransform", _locomotiveTransform);
        v("_movementSpeed", _movementSpeed);
        v("_reflectSpeed", _reflectSpeed);
        v("_speedPenalty", _speedPenalty);
        v("_turnRadius", _turnRadius);
        v("_firstWagonDistanceOffset", _firstWagonDistanceOffset);
        v("_attackDamage", _attackDamage);
        v("_baseMaxHealth", _baseMaxHealth);
    }

    void Init(TrainController& controller) override;
    // Leans the model: by `angle` into a turn, or a fresh 10 to 15 degrees to alternating sides while
    // running straight. Runs every physics step.
    void RotationChange(float angle, float smoothValue);
    // 1 turning left, -1 turning right, 0 running straight, since the last lean.
    int GetTurnValue() const;
    void SetSpeed(float speed) { _movementSpeed = speed; }
    // Level 0 is not upgraded; level L applies values[L - 1].
    void AddUpgrade(UpgradeType upgradeType, const std::vector<float>& values, int level);
    virtual void ConfirmUpgrade(UpgradeType type, float value);
    // Armour on top of the base maximum, filling the health.
    void AddExtraHealth(float health);
    void ToggleGodMode() { _canTakeDamage = !_canTakeDamage; }

    // Any solid contact turns the train away from the arena's edge.
    ContactHearing Hearing() const override { return {kTriggerEnter | kCollisionEnter}; }
    void OnCollisionEnter(const Collision& collision) override;

    TrailsController* Trails() const { return _trailsController.Get(); }
    Transform* LocomotiveTransform() const { return _locomotiveTransform.Get(); }
    float MovementSpeed() const { return _movementSpeed; }
    float ReflectSpeed() const { return _reflectSpeed; }
    float SpeedPenalty() const { return _speedPenalty; }
    float TurnRadius() const { return _turnRadius; }
    float FirstWagonDistanceOffset() const { return _firstWagonDistanceOffset; }
    float AttackDamage() const { return _attackDamage; }
    float BaseMaxHealth() const { return _baseMaxHealth; }

    // The train's death callbacks, told after the car's own death.
    Event<> onDeath;

protected:
    void Die() override;

private:
    void Tilt(float angle, int turn, float smooth);
    void ReinitBar();

    Ref<TrailsController> _trailsController;
    Ref<Transform> _locomotiveTransform;
    Ref<LocomotiveHealthBar> _locomotiveHealthBar;
    float _movementSpeed = 10.5f;
    float _reflectSpeed = 5.0f;
    float _speedPenalty = 0.2f;
    float _turnRadius = 3.0f;
    float _firstWagonDistanceOffset = 0.5f;
    float _lastTiltTime = 0.0f;
    float _attackDamage = 0.0f;
    int _tiltTurn = 1;
    Vec3 _lastTransormForward = Vec3::Zero();
    float _baseMaxHealth = 100.0f;
};

}  // namespace petri
