#pragma once
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Color.h"
#include "engine/core/Vec3.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/EnemyType.h"
#include "game/enemies/ArenaBorders.h"
#include "game/enemies/Blink.h"
#include "game/enemies/EnemyDrop.h"
#include "game/toolkit/pool/ObjectPoolController.h"
#include "game/ui/HealthBar.h"

namespace petri {

class EnemyDamageable;
class EnemyIndex;
class EnemyPoolManager;
class EnemyPushComponent;
class Outline;
class Wagon;

// Every germ in the arena: health, speed and turning, the reactions to damage, push, freeze and
// recruitment, the contact attack, drops, the dead body and the way back to its pool. The pool
// steps living enemies once per physics step; they never move themselves.
class Enemy : public Component, public ContactListener {
public:
    using Drop = EnemyDrop;

    // Force with which a recruited enemy recoils from the enemy it hit.
    static constexpr float SELF_PUSH_FORCE = 2.0f;

    template <class V>
    void Fields(V& v) {
        v("_speed", _speed);
        v("_turnSpeed", _turnSpeed);
        v("_maxHealth", _maxHealth);
        v("_attackDamage", _attackDamage);
        v("_healthBarPrefab", _healthBarPrefab);
        v("_healthBarTargetTransform", _healthBarTargetTransform);
        v("_diePrefab", _diePrefab);
        v("_deadBodySize", _deadBodySize);
        v("_dieEffectColor", _dieEffectColor);
        v("_blink", _blink);
        v("_drops", _drops);
        v.Inject(objectPool);
        v.Inject(arenaBorders);
    }

    // An enemy with no health could never be killed, so its wave could never end.
    std::vector<FieldProblem> Validate() const;

    void Awake() override;
    void OnEnable() override;
    // Called by the pool once per instance, right after creating it.
    virtual void Init(EnemyType type, EnemyPoolManager& poolManager, Transform& poolTransform);
    // Where weapons aim.
    virtual Vec3 GetAttackPosition() const { return transform().Position(); }
    virtual Vec3 GetClosestPointToTarget(Vec3 /*target*/) const { return transform().Position(); }
    // One point, its position, that only its own behaviour step moves: the searches' index files
    // such enemies by cell. An enemy overriding GetClosestPointToTarget is not compact.
    virtual bool IsCompact() const { return true; }
    // A share of the full health.
    virtual void TakePercentalDamage(float damage) { TakeDamage(_maxHealth * damage); }
    virtual void TakeDamage(float damage);
    virtual void TakeExtraDamage(float damage) { _health -= damage; }
    virtual void Push(Vec3 target, float force);
    virtual void Freeze(float duration, Color color);
    virtual void Recruit(float duration, float damage, Color color);
    // One physics step of behaviour.
    virtual void UpdateBehaviour() {}
    virtual void Move() {}
    // One step of a push: false, with the direction to go on in, while a wall bounce is pending.
    virtual bool TryMove(Vec3 direction, Vec3& reflection);
    // An enemy acts on touching a car; on touching another enemy only while it is recruited.
    ContactHearing Hearing() const override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    virtual void Attack(Wagon& wagon);
    virtual void Attack(EnemyDamageable& enemy);
    // Activates the enemy and grows it from initScale to targetScale.
    virtual void Scale(float targetScale, float initScale, float duration);
    virtual void Activate() { gameObject().SetActive(true); }
    virtual void Deactivate() { gameObject().SetActive(false); }
    virtual void ReturnToPool();
    virtual void DropItems();
    virtual void CreateDeadBody();
    // Switching off leaves the colour; a clear colour switches on with the colour it had.
    virtual void SetOutline(bool state, Color color);

    void UpdateHealthBarPosition();
    // The bounce off the wall met at contactPoint; position is not used.
    void CalculateReflection(Vec3 position, Vec3 inDirection, Vec3 inNormal, Vec3 contactPoint);

    EnemyType Type() const { return _type; }
    bool IsRecruited() const { return _isRecruited; }
    bool IsDead() const { return _isDead; }
    float Health() const { return _health; }
    float MaxHealth() const { return _maxHealth; }
    bool IsStopped() const { return _stopUpdate; }
    bool CanTurn() const { return _canTurn; }
    Transform* Target() const { return _target.Get(); }
    void SetTarget(Transform* target) { _target = target; }
    EnemyPoolManager* PoolManager() const { return _poolManager; }

    // Decides which counter of the wave a kill lowers.
    bool isSummoned = false;
    // A pending bounce from a wall contact; zero when none.
    Vec3 reflection = Vec3::Zero();
    ObjectPoolController* objectPool = nullptr;
    ArenaBorders* arenaBorders = nullptr;

protected:
    // Turns the heading toward the target by at most the turn speed over one step.
    void TurnOnTarget();
    void MoveAway(Vec3 closestEnemyPosition);
    // The walking step: ahead and off the walls, or along a pending bounce.
    void Walk();
    // The push step: moves unless a bounce is pending, which then turns the push instead.
    bool PushStep(Vec3 direction, Vec3& outReflection);
    // The first living enemy in list order, other than this one and not recruited, whose squared
    // distance is at most maxRange.
    Enemy* FirstEnemyInRange(float maxRange) const;
    // The searches over the living enemies of the pool.
    const EnemyIndex& Search() const;
    // A flat stain at position that fades out and removes itself.
    void CreateDeadBodyAt(Vec3 position);
    // Full health, not dead, and the bar shows it.
    void ResetLife();
    // The bar shows the health and the body flashes.
    void ShowHit();
    void UseHitParticles();
    Transform* PoolTransform() const { return _poolTransform.Get(); }

    float _speed = 5.0f;
    float _turnSpeed = 10.0f;
    float _maxHealth = 100.0f;
    float _attackDamage = 5.0f;
    float _health = 0.0f;
    bool _isDead = false;
    bool _stopUpdate = false;
    bool _canTurn = false;
    bool _isRecruited = false;
    float _baseSpeed = 0.0f;

private:
    void SetRecruited(bool recruited);
    void RotateForwardToward(Vec3 direction);
    void OnPushedEnd();
    Routine FreezeRoutine(float duration);
    Routine RecruitRoutine(float duration, float damage, Color color);

    Ref<Transform> _target;
    Ref<HealthBar> _healthBarPrefab;
    Ref<Transform> _healthBarTargetTransform;
    Template _diePrefab;
    float _deadBodySize = 2.0f;
    Color _dieEffectColor = Color::White();
    Ref<Blink> _blink;
    std::vector<Drop> _drops;
    Ref<Outline> _outline;
    Ref<HealthBar> _healthBar;
    RoutineHandle _recruitedCoroutine;
    EnemyType _type = EnemyType::Kokka;
    EnemyPoolManager* _poolManager = nullptr;
    Ref<EnemyPushComponent> _pushComponent;
    Ref<Transform> _poolTransform;
    const EnemyIndex* _search = nullptr;
    RoutineHandle freezeRoutine;
    float freezedTime = 0.0f;
};

}  // namespace petri
