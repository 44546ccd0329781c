/*
 * Runs an enemy made of several linked parts, of which the first is its attack position. Awake
 * leaves at least one part in the list, and the methods that use front() depend on that. Activate
 * detaches the parts after the first so they can move on their own; Deactivate gathers them under
 * the root again, so the two must alternate over the enemy's pooled life. While active, each
 * ChainStep updates the speed, moves, and then picks a direction.
 */
#include "game/enemies/ChainEnemy.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "game/enemies/EnemyPoolManager.h"

namespace petri {

void ChainEnemy::Awake() {
    Enemy::Awake();
    std::erase_if(_parts, [](const Ref<Transform>& part) { return !part; });
    if (_parts.empty()) _parts.emplace_back(transform());
}

Vec3 ChainEnemy::GetAttackPosition() const { return _parts.front()->Position(); }

Vec3 ChainEnemy::GetClosestPointToTarget(Vec3 target) const {
    // Squared distances order the same as real ones and save the root. On a tie the earlier part
    // wins.
    Vec3 closest = _parts.front()->Position();
    float closestDistance = (closest - target).SqrMagnitude();
    for (std::size_t i = 1; i < _parts.size(); ++i) {
        const Vec3 position = _parts[i]->Position();
        const float distance = (position - target).SqrMagnitude();
        if (distance < closestDistance) {
            closest = position;
            closestDistance = distance;
        }
    }
    return closest;
}

void ChainEnemy::UpdateBehaviour() {
    if (!Target() || _stopUpdate) return;
    ChainStep();
}

void ChainEnemy::ChainStep() {
    const float now = Time::Seconds();
    // The flag flips once per reload time. With a neighbour in range and a reload time of 2
    // seconds, the enemy steers at its target for about 2 seconds, then away from the neighbour
    // for 2; without a neighbour the flag has no effect.
    if (now > _lastTimeTurn + _turnReloadTime) {
        _canTurn = !_canTurn;
        _lastTimeTurn = now;
    }
    Accelerate();
    Move();
    const Enemy* neighbour = FirstEnemyInRange(_moveAwayRange);
    if (_canTurn || !neighbour) TurnOnTarget();
    else MoveAway(neighbour->GetClosestPointToTarget(transform().Position()));
}

void ChainEnemy::Accelerate() {
    // The cap keeps the curve's input at 1 or below: 0.5 of 2 seconds reads the curve at 0.25. A
    // zero acceleration time reads its end at once instead of dividing by zero.
    time = std::min(time + Time::FixedDeltaTime(), _timeToAccelerate);
    _speed = velocity.Evaluate(_timeToAccelerate > 0 ? time / _timeToAccelerate : 1.0f);
}

void ChainEnemy::GrowIn(Transform& target, float targetScale, float initScale, float duration) {
    target.SetLocalScale(Vec3::One() * initScale);
    // OutBack overshoots the target scale briefly before settling on it.
    Tween::Scale(target, targetScale, duration).SetEase(Ease::OutBack);
}

void ChainEnemy::Scale(float targetScale, float initScale, float duration) {
    Activate();
    for (const Ref<Transform>& grown : ScaleObjects)
        if (grown) GrowIn(*grown, targetScale, initScale, duration);
}

void ChainEnemy::Activate() {
    // The colliders must be collected before the loop below detaches the parts, which are no
    // longer children afterwards. Starting j at i + 1 visits each pair once, so 4 colliders give 6
    // calls.
    const std::vector<Collider*> colliders = gameObject().GetComponentsInChildren<Collider>(true);
    for (std::size_t i = 0; i < colliders.size(); ++i)
        for (std::size_t j = i + 1; j < colliders.size(); ++j) Physics::IgnoreCollision(*colliders[i], *colliders[j]);
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        _parts[i]->gameObject().SetActive(true);
        if (i > 0) _parts[i]->SetParent(nullptr, true);
    }
}

void ChainEnemy::Deactivate() {
    gameObject().SetActive(false);
    for (std::size_t i = 1; i < _parts.size(); ++i) {
        _parts[i]->gameObject().SetActive(false);
        // Back under the root, the parts are found again by the collider search of the next
        // Activate.
        _parts[i]->SetParent(&transform(), true);
    }
}

void ChainEnemy::ReturnToPool() {
    DropItems();
    if (PoolManager()) PoolManager()->ReturnToPool(*this, Type());
    // The bodies are made while the parts still stand where the enemy died, before it is moved
    // under the pool and hidden.
    CreateDeadBody();
    ResetLife();
    transform().SetParent(PoolTransform(), true);
    Deactivate();
}

void ChainEnemy::CreateDeadBody() {
    for (const Ref<Transform>& part : _parts) CreateDeadBodyAt(part->Position());
}

void ChainEnemy::SetOutline(bool state, Color color) {
    for (const Ref<Outline>& highlight : highlights) {
        if (!highlight) continue;
        // A clear colour means keep the present one, and switching the outline off leaves its
        // colour alone.
        if (state && !(color == Color::Clear())) highlight->OutlineColor = color;
        highlight->SetEnabled(state);
    }
}

}  // namespace petri
