/*
 * Moves a chain of parts from its leader: only the leader walks and steers in UpdateBehaviour,
 * then Follow passes from part to part toward the tail. InitPart sets the links and makes each
 * follower listen to its head's onDeath, so a death promotes the part behind. The controller is
 * told of a death last, once the part is inactive.
 */
#include "game/enemies/PartEnemy.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/scene/Time.h"
#include "game/enemies/EnemyIndex.h"
#include "game/enemies/FractionalEnemyController.h"

namespace petri {

void PartEnemy::Awake() {
    Enemy::Awake();
    initPosition = transform().LocalPosition();
}

void PartEnemy::OnDestroy() { LeaveHead(); }

void PartEnemy::InitPart(FractionalEnemyController& controller, PartEnemy* head, PartEnemy* tail, float distance) {
    _controller = &controller;
    _targetHead = head;
    _targetTail = tail;
    _betweenDistance = distance;
    // A part that died before its head in the last life still listens to it.
    LeaveHead();
    if (!head) {
        // The first part leads at once; SetNewHead walks the tail links, so the parts behind must
        // be linked already.
        SetNewHead();
        return;
    }
    _isLeader = false;
    parts.clear();
    head->onDeath.Add(this, &PartEnemy::SetNewHead);
    _listenedHead = head;
}

void PartEnemy::LeaveHead() {
    if (_listenedHead) _listenedHead->onDeath.Remove(this, &PartEnemy::SetNewHead);
    _listenedHead = nullptr;
}

// If the second of four parts dies, the third leads a chain of itself and the fourth.
void PartEnemy::SetNewHead() {
    LeaveHead();
    _isLeader = true;
    parts.clear();
    for (PartEnemy* part = this; part; part = part->TargetTail()) parts.emplace_back(*part);
}

Vec3 PartEnemy::GetClosestPointToTarget(Vec3 target) const {
    if (!_isLeader && _targetHead) return _targetHead->GetClosestPointToTarget(target);
    Vec3 closest = transform().Position();
    float closestDistance = -1;
    for (const Ref<Enemy>& part : parts) {
        if (!part) continue;
        const Vec3 position = part->transform().Position();
        const float distance = (position - target).SqrMagnitude();
        // The negative start value marks that no part has been measured yet; the strict comparison
        // keeps the part nearer the front on a tie.
        if (closestDistance < 0 || distance < closestDistance) {
            closest = position;
            closestDistance = distance;
        }
    }
    return closest;
}

void PartEnemy::TakeDamage(float damage) {
    _health -= damage;
    if (_health > 0) {
        ShowHit();
        UseHitParticles();
        return;
    }
    onDeath.Invoke();
    // Read before Deactivate, which moves the part back to initPosition; the worms must appear
    // where it died.
    const Vec3 position = transform().Position();
    if (_controller) _controller->SpawnWorms(position);
    ReturnToPool();
    Deactivate();
    // Must follow Deactivate, because the controller recognises dead parts by their inactive
    // objects.
    if (_controller) _controller->UpdateParts();
}

void PartEnemy::Push(Vec3 target, float force) {
    if (_isLeader) Enemy::Push(target, force);
}

void PartEnemy::UpdateBehaviour() {
    if (!Target() || !_isLeader) return;
    if (_stopUpdate) {
        // A stopped leader doesn't walk, but its followers still close up behind it.
        if (_targetTail) _targetTail->Follow();
        return;
    }
    const float now = Time::Seconds();
    if (now > _lastTimeTurn + _turnReloadTime) {
        _canTurn = !_canTurn;
        _lastTimeTurn = now;
    }
    Move();
    if (_targetTail) _targetTail->Follow();
    // The leader's own followers trail well within this range, so without the exclusion it would
    // steer away from its own tail.
    const Enemy* neighbour = Search().FirstInRange(transform().Position(), _moveAwayRange,
                                                      [this](const Enemy* other) { return InOwnChain(other); });
    if (neighbour) MoveAway(neighbour->GetClosestPointToTarget(transform().Position()));
    else if (_canTurn) TurnOnTarget();
}

bool PartEnemy::InOwnChain(const Enemy* enemy) const {
    return std::any_of(parts.begin(), parts.end(), [enemy](const Ref<Enemy>& part) { return part.Get() == enemy; });
}

// The goal lies half of _betweenDistance behind the head, along the average of both facings. Each
// step covers a share of the gap: speed 2 with a step of 0.02 closes 4 percent, and the clamp
// prevents overshooting.
void PartEnemy::Follow() {
    if (_targetHead) {
        const Transform& head = _targetHead->transform();
        transform().LookAt(head.Position() - head.Forward());
        const Vec3 along = (head.Forward() + transform().Forward()).Normalized();
        const Vec3 goal = head.Position() - along * (_betweenDistance * 0.5f);
        transform().SetPosition(Vec3::Lerp(transform().Position(), goal, Mathf::Clamp01(_speed * Time::FixedDeltaTime())));
    }
    // Called after this part has moved, so the next one trails its new position.
    if (_targetTail) _targetTail->Follow();
}

void PartEnemy::Deactivate() {
    transform().SetLocalPosition(initPosition);
    transform().SetRotation(Quat::Identity());
    gameObject().SetActive(false);
}

// Doesn't hand the part to the pool itself; the controller's UpdateParts takes it off the living
// lists.
void PartEnemy::ReturnToPool() {
    CreateDeadBody();
    ResetLife();
    DropItems();
}

}  // namespace petri
