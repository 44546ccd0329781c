#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/assets/Template.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Ref.h"
#include "game/core/WagonType.h"
#include "game/enemies/Blink.h"
#include "game/modules/WagonModule.h"
#include "game/ui/HealthBar.h"

namespace petri {

class Enemy;
class EnemyIndex;
class TrainController;

// One car of the train: its health, kind and level. A car that dies leaves the chain and is kept,
// inactive, for a later revive.
class Wagon : public FieldComponent<Wagon>, public ContactListener {
public:
    template <class V>
    void Fields(V& v) {
        v("_healthBarPrefab", _healthBarPrefab);
        v("_healthBarTargetTrasform", _healthBarTargetTrasform);
        v("_blink", _blink);
        v("_collider", _collider);
        v("_dieParticle", _dieParticle);
        v("_medkitParticle", _medkitParticle);
        v("_health", _health);
        v("_maxHealth", _maxHealth);
        v("PushForceOnCollision", PushForceOnCollision);
        v("_wagonModule", _wagonModule);
        v("_wagonType", _wagonType);
        v("_wagonLevel", _wagonLevel);
        v("_canTakeDamage", _canTakeDamage);
    }

    // The bar lives in the level's health panel, not under the car: it goes with the car.
    void OnDestroy() override;

    // A car starts at full health; with none it would die at its first hit, or never.
    std::vector<FieldProblem> Validate() const;

    // Joins `controller`: a new health bar and full health, every call.
    virtual void Init(TrainController& controller);
    // Arms the car's equipment, if it has any, against the level's living enemies.
    virtual void InitModule(const EnemyIndex& enemies);
    void SetupData(petri::WagonType type, int level);
    virtual void UpdateHealthBarPosition();
    void SetCanTakeDamagePosibility(bool can) { _canTakeDamage = can; }
    virtual void TakeDamage(float damage);
    // The train heals its most damaged car with it, which need not be this one.
    void TakeMedkit(float health);
    virtual void RepairWagon(float health, bool maxHeal, bool useEffect);

    float Health() const { return _health; }
    float MaxHealth() const { return _maxHealth; }
    petri::WagonType WagonType() const { return _wagonType; }
    int WagonLevel() const { return _wagonLevel; }
    bool CanTakeDamage() const { return _canTakeDamage; }
    petri::Collider* Collider() const { return _collider.Get(); }
    WagonModule* Module() const { return _wagonModule.Get(); }

    ContactHearing Hearing() const override { return {kTriggerEnter}; }
    void OnTriggerEnter(petri::Collider& other) override { Attack(other); }

    // Invoked first thing when the car dies.
    Event<> onDeath;
    // Told of every accepted hit with its damage.
    Event<float> TakenDamage;
    TrainController* Controller = nullptr;
    float PushForceOnCollision = 8.0f;

protected:
    // Pushes an enemy the car touches away from it.
    virtual void Attack(petri::Collider& other);
    virtual void Die();
    void CreateHealthBar();
    // An effect template instantiated at the car, optionally as its child.
    void Spawn(const Template& effect, Transform* parent);

    Ref<HealthBar> _healthBar;
    float _health = 100.0f;
    float _maxHealth = 100.0f;
    bool _canTakeDamage = true;

private:
    Ref<HealthBar> _healthBarPrefab;
    Ref<Transform> _healthBarTargetTrasform;
    Ref<Blink> _blink;
    Ref<petri::Collider> _collider;
    Template _dieParticle;
    Template _medkitParticle;
    Ref<WagonModule> _wagonModule;
    petri::WagonType _wagonType = petri::WagonType::None;
    int _wagonLevel = 0;
    // Set while this car hands a repair surplus on, so the surplus cannot come back to it for ever.
    bool _passingSurplus = false;
};

}  // namespace petri
