/*
 * Carries an enemy from its pool setup through hits, pushes, freezes and recruitment to its death
 * and back to the pool. Contact attacks and the end of a recruitment both hurt the enemy through
 * TakeDamage, which starts the death. Push and Freeze raise _stopUpdate, and the end of either
 * one, or being enabled again, lowers it. A wall contact leaves a bounce in reflection, which Walk
 * uses up and PushStep only reads. Awake must find the push component first, since Push does
 * nothing without it.
 */
#include "game/enemies/Enemy.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/render/Outline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "game/core/GameLayers.h"
#include "game/enemies/EnemyDamageable.h"
#include "game/enemies/EnemyIndex.h"
#include "game/enemies/EnemyPoolManager.h"
#include "game/enemies/EnemyPushComponent.h"
#include "game/train/Locomotive.h"
#include "game/train/Wagon.h"
#include "game/ui/HealthBarCreation.h"

namespace petri {

namespace {
constexpr float kDeadBodyDepth = 0.5f;
constexpr float kDeadBodyFadeSeconds = 3.0f;
constexpr float kWallBounceCornerOffset = 2.0f;
// Recruits look for a victim within this squared distance (10 units).
constexpr float kRecruitVictimRange = 100.0f;
}  // namespace

std::vector<FieldProblem> Enemy::Validate() const {
    // The finite test also catches NaN, which would pass the comparison with 0.
    if (!std::isfinite(_maxHealth) || _maxHealth <= 0) return {OutOfRange("_maxHealth", _maxHealth, "a maximum health is finite and above 0")};
    return {};
}

void Enemy::Awake() {
    _outline = GetComponent<Outline>();
    _pushComponent = GetComponent<EnemyPushComponent>();
    // Keeps the speed the enemy woke with, so that later changes to _speed do not lose it.
    _baseSpeed = _speed;
    if (_pushComponent) _pushComponent->EnemyPushedEnd.Add(this, &Enemy::OnPushedEnd);
}

// Clears a stop left over from a push or freeze in the enemy's previous life, since pooled
// instances are switched off and on again.
void Enemy::OnEnable() {
    _stopUpdate = false;
    _canTurn = true;
}

void Enemy::Init(EnemyType type, EnemyPoolManager& poolManager, Transform& poolTransform) {
    _type = type;
    _poolManager = &poolManager;
    _poolTransform = poolTransform;
    // A part is initialised at each spawn of its controller; its bar is made once.
    if (!_healthBar && _healthBarTargetTransform && _healthBarPrefab) {
        _healthBar = CreateUnitHealthBar(*_healthBarPrefab, *_healthBarTargetTransform);
        _healthBar->Init(_maxHealth);
    }
    // Every enemy starts at full health, with a bar or without one.
    _isDead = false;
    _health = _maxHealth;
    _search = &poolManager.Index();
}

// Zero or negative damage is ignored, so this cannot heal. A surviving enemy shows the hit, a
// dying one goes back to its pool, and both give off particles.
void Enemy::TakeDamage(float damage) {
    if (damage <= 0) return;
    _health -= damage;
    if (_health <= 0 && !_isDead) {
        SetRecruited(false);
        if (_healthBar) _healthBar->Recruit(false);
        SetOutline(false, Color::Clear());
        _recruitedCoroutine = {};
        // Set before ReturnToPool, so that damage arriving during the return cannot start a second
        // death. ResetLife clears it again on the way.
        _isDead = true;
        ReturnToPool();
    } else {
        ShowHit();
    }
    UseHitParticles();
}

void Enemy::ShowHit() {
    if (_healthBar) _healthBar->Refresh(_health);
    if (_blink) _blink->StartBlink();
}

void Enemy::UseHitParticles() {
    if (_blink) _blink->UseParticle(_dieEffectColor);
}

void Enemy::ResetLife() {
    _isDead = false;
    _health = _maxHealth;
    if (_healthBar) _healthBar->Reset();
}

void Enemy::Push(Vec3 target, float force) {
    // An enemy already pushed or frozen takes no new push, and without a push component nothing
    // would ever lower _stopUpdate again.
    if (force == 0 || _stopUpdate || !_pushComponent) return;
    _pushComponent->Push(target, force);
    _stopUpdate = true;
}

void Enemy::OnPushedEnd() {
    _stopUpdate = false;
    _canTurn = true;
}

void Enemy::Freeze(float duration, Color color) {
    if (!gameObject().ActiveInHierarchy()) return;
    _stopUpdate = true;
    SetOutline(true, color);
    // A freeze during a freeze restarts the count, not the timer: the first duration holds.
    if (freezeRoutine.IsRunning()) freezedTime = 0;
    else freezeRoutine = StartRoutine(FreezeRoutine(duration));
}

// Counts frame time in a member, not a local, so that Freeze can set it back to 0 from outside.
// With a duration of 2, a second freeze at 1.5 makes the total 3.5 seconds.
Routine Enemy::FreezeRoutine(float duration) {
    freezedTime = 0;
    while (freezedTime < duration) {
        co_await NextFrame();
        freezedTime += Time::DeltaTime();
    }
    SetOutline(false, Color::Clear());
    freezeRoutine = {};
    _stopUpdate = false;
}

void Enemy::Recruit(float duration, float damage, Color color) {
    if (!gameObject().ActiveInHierarchy() || _recruitedCoroutine.IsRunning()) return;
    _recruitedCoroutine = StartRoutine(RecruitRoutine(duration, damage, color));
}

Routine Enemy::RecruitRoutine(float duration, float damage, Color color) {
    SetOutline(true, color);
    SetRecruited(true);
    if (_healthBar) _healthBar->Recruit(true);
    const float start = Time::Seconds();
    Ref<Enemy> victim = FirstEnemyInRange(kRecruitVictimRange);
    while (Time::Seconds() <= start + duration) {
        // Picks again when the victim is gone or has itself been recruited, because recruited
        // enemies do not fight each other.
        if (!_target || !victim || victim->IsRecruited()) victim = FirstEnemyInRange(kRecruitVictimRange);
        _target = victim ? &victim->transform() : nullptr;
        co_await NextFrame();
    }
    co_await NextFrame();
    _recruitedCoroutine = {};
    // Hands the enemy back the pool's common target, in place of its last victim.
    _target = _poolManager ? _poolManager->Target() : nullptr;
    SetRecruited(false);
    if (_healthBar) _healthBar->Recruit(false);
    SetOutline(false, color);
    // The price of recruitment comes last because it may kill, and by then the handle, target, bar
    // and outline are already back to normal.
    TakeDamage(damage);
}

void Enemy::SetRecruited(bool recruited) {
    if (_isRecruited == recruited) return;
    _isRecruited = recruited;
    // Hearing depends on _isRecruited, so physics has to be told when the flag changes.
    Physics::HearingChanged(gameObject());
}

ContactHearing Enemy::Hearing() const {
    // A germ attacks cars and bounces off walls; a recruited one attacks germs too.
    return {kTriggerEnter | kCollisionEnter, _isRecruited ? ~0u : GameLayers::Cars() | LayerBit(GameLayers::Wall())};
}

bool Enemy::TryMove(Vec3, Vec3& outReflection) {
    outReflection = Vec3::Zero();
    return true;
}

void Enemy::OnTriggerEnter(Collider& other) {
    GameObject& touched = other.gameObject();
    if (!_isRecruited) {
        // A car touching with several colliders is attacked once, through the one it names.
        Wagon* wagon = touched.GetComponent<Wagon>();
        if (wagon && (!wagon->Collider() || wagon->Collider() == &other)) Attack(*wagon);
        return;
    }
    EnemyDamageable* damageable = touched.GetComponent<EnemyDamageable>();
    // Reaches the enemy through its damageable part, and spares other recruits.
    if (damageable && damageable->Enemy() && !damageable->Enemy()->IsRecruited()) Attack(*damageable);
}

void Enemy::OnCollisionEnter(const Collision& collision) {
    // Only the arena's walls bounce a germ, not other germs or the train.
    if (collision.contacts.empty() || !collision.gameObject || collision.gameObject->Layer() != GameLayers::Wall()) return;
    const ContactPoint& contact = collision.contacts.front();
    CalculateReflection(transform().Position(), transform().Forward(), contact.normal, contact.point);
}

// The enemy pays for its attack with its own health, and hits no harder than the health it has
// left. With attack 5 and health 3 the wagon loses 3; a locomotive with attack damage 10 then
// costs the enemy 13.
void Enemy::Attack(Wagon& wagon) {
    float damage = std::min(_attackDamage, _health);
    wagon.TakeDamage(damage);
    if (const auto* locomotive = dynamic_cast<const Locomotive*>(&wagon)) damage += locomotive->AttackDamage();
    TakeDamage(damage);
}

void Enemy::Attack(EnemyDamageable& enemy) {
    if (!enemy.Enemy()) return;
    const float damage = std::min(_attackDamage, _health);
    // Read before the hits: either enemy may leave play on them.
    const Vec3 otherPosition = enemy.Enemy()->GetAttackPosition();
    enemy.TakeDamage(damage);
    TakeDamage(damage);
    Push(otherPosition, SELF_PUSH_FORCE);
}

void Enemy::Scale(float targetScale, float initScale, float duration) {
    Activate();
    transform().SetLocalScale(Vec3::One() * initScale);
    // This ease overshoots the target scale briefly before settling on it.
    Tween::Scale(transform(), targetScale, duration).SetEase(Ease::OutBack);
}

// Drops and the dead body are placed at the enemy's position, so both come before it moves under
// the pool's transform. Deactivating comes last.
void Enemy::ReturnToPool() {
    DropItems();
    if (_poolManager) _poolManager->ReturnToPool(*this, _type);
    CreateDeadBody();
    ResetLife();
    transform().SetParent(_poolTransform.Get(), true);
    Deactivate();
}

// One roll against the running sum of the rates, so at most one entry drops and list order
// matters. With rates 20 and 30, a random value of 0.75 gives threshold 25: the sum 20 falls
// short, 50 reaches it, and the second entry drops. A threshold above 50 drops nothing.
void Enemy::DropItems() {
    const float threshold = 100.0f - 100.0f * Random::Value();
    float sum = 0;
    for (const Drop& drop : _drops) {
        sum += drop.dropRate;
        if (sum < threshold) continue;
        // A chosen entry without data, or a missing object pool, still ends the search with no
        // drop.
        if (drop.data && objectPool) objectPool->GetObject(*drop.data, transform().Position(), true, true);
        return;
    }
}

void Enemy::CreateDeadBody() { CreateDeadBodyAt(transform().Position()); }

void Enemy::CreateDeadBodyAt(Vec3 position) {
    if (!_diePrefab) return;
    GameObject& body = _diePrefab.Instantiate();
    body.transform().SetPositionAndRotation(position - Vec3{0, kDeadBodyDepth, 0}, Quat::Identity());
    body.transform().SetLocalScale(Vec3::One() * _deadBodySize);
    // A quarter turn about x lays the upright sprite flat on the ground.
    body.transform().SetRotation(Quat::Euler(90, 0, 0));
    auto* sprite = body.GetComponentInChildren<SpriteRenderer>(true);
    if (!sprite) {
        // With no sprite to fade, the body is removed after the same time a fade would take.
        Destroy(body, kDeadBodyFadeSeconds);
        return;
    }
    sprite->color = _dieEffectColor;
    // The callback runs seconds later, so it holds a reference it can test in case the body has
    // gone by then.
    Ref<GameObject> handle(body);
    Tween::Fade(
        *sprite, [sprite] { return sprite->color; }, [sprite](Color c) { sprite->color = c; }, 0.0f,
        kDeadBodyFadeSeconds)
        .OnComplete([handle] {
            if (handle) Destroy(*handle);
        });
}

void Enemy::SetOutline(bool state, Color color) {
    if (!_outline) return;
    if (state && !(color == Color::Clear())) _outline->OutlineColor = color;
    _outline->SetEnabled(state);
}

void Enemy::UpdateHealthBarPosition() {
    if (_healthBar) _healthBar->FollowTarget();
}

// Only stores the bounce; the next Walk or PushStep acts on it. A newer contact replaces one still
// pending.
void Enemy::CalculateReflection(Vec3, Vec3 inDirection, Vec3 inNormal, Vec3 contactPoint) {
    if (!arenaBorders) return;
    reflection = arenaBorders->Borders().GetReflection(contactPoint, inDirection, inNormal, kWallBounceCornerOffset);
}

void Enemy::TurnOnTarget() {
    if (_target) RotateForwardToward(_target->Position() - transform().Position());
}

void Enemy::MoveAway(Vec3 closestEnemyPosition) {
    const Vec3 away = (transform().Position() - closestEnemyPosition).Normalized();
    const Vec3 offBorder = arenaBorders ? arenaBorders->GetVectorAwayFromBorder(transform().Position()) : Vec3::Zero();
    // The border's vector is added to the unit vector away from the neighbour, so that fleeing
    // does not drive the enemy into a wall.
    RotateForwardToward(away + offBorder);
}

void Enemy::RotateForwardToward(Vec3 direction) {
    // Turn speed times step length caps the turn: speed 10 and a step of 0.02 s allow 0.2 per
    // call.
    const Vec3 forward = Vec3::RotateTowards(transform().Forward(), direction, _turnSpeed * Time::FixedDeltaTime(), 0.0f);
    Quat rotation = Quat::LookRotation(forward);
    // Only the turn about the vertical axis stays.
    rotation.x = 0;
    rotation.z = 0;
    // Dropping x and z shortens the quaternion, so it is brought back to unit length.
    transform().SetRotation(rotation.Normalized());
}

// Outside the arena the enemy heads straight back in, ignoring its facing and any pending bounce.
// Inside, it walks forward, bent away from the borders, unless a bounce is waiting.
void Enemy::Walk() {
    const Vec3 forward = transform().Forward();
    const Vec3 position = transform().Position();
    Vec3 direction;
    if (!arenaBorders) {
        direction = forward;
    } else if (!arenaBorders->InZone(position, 0)) {
        direction = arenaBorders->GetVectorAwayFromBorder(position) * 2.0f;
    } else if (reflection == Vec3::Zero()) {
        direction = forward + arenaBorders->GetVectorAwayFromBorder(position) * 2.0f;
    } else {
        // A bounce steers exactly one step.
        direction = reflection;
        reflection = Vec3::Zero();
    }
    // The direction's length matters only when it is shorter than the step, as MoveTowards does
    // not overshoot. Speed 5 and a step of 0.02 s move 0.1 units.
    transform().SetPosition(Vec3::MoveTowards(position, position + direction, _speed * Time::FixedDeltaTime()));
}

// The direction handed back keeps the length of the blocked step, so a push of 0.3 units goes on
// as 0.3 along the bounce.
bool Enemy::PushStep(Vec3 direction, Vec3& outReflection) {
    outReflection = Vec3::Zero();
    if (reflection == Vec3::Zero()) {
        transform().Translate(direction);
        return true;
    }
    // The bounce stays pending: the enemy waits at the wall and bounces on its next walking step.
    outReflection = reflection.Normalized() * direction.Magnitude();
    return false;
}

Enemy* Enemy::FirstEnemyInRange(float maxRange) const {
    return Search().FirstInRange(transform().Position(), maxRange,
                                    [this](const Enemy* other) { return other == this; });
}

// Before Init has supplied the pool's index, searches run on a shared default one, so callers need
// no null check.
const EnemyIndex& Enemy::Search() const {
    static const EnemyIndex none;
    return _search ? *_search : none;
}

}  // namespace petri
