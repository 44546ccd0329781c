#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "game/enemies/Enemy.h"

namespace petri {

class FractionalEnemyController;

// One link of a fractional enemy: an enemy of its own with its own health. The first living link
// leads, walking like an ordinary germ and dragging the links behind it; a dying link releases
// worms and hands the lead to the link behind it.
class PartEnemy : public FieldComponent<PartEnemy, Enemy> {
public:
    template <class V>
    void Fields(V& v) {
        Enemy::Fields(v);
        v("_turnReloadTime", _turnReloadTime);
        v("_moveAwayRange", _moveAwayRange);
    }

    void Awake() override;
    void OnDestroy() override;

    // Links the part into its controller's chain behind head (none for the first part).
    void InitPart(FractionalEnemyController& controller, PartEnemy* head, PartEnemy* tail, float distance);
    // The part takes the lead of itself and every part behind it.
    void SetNewHead();
    // A follower answers for its leader: the leader's part nearest to target, ties to the front.
    Vec3 GetClosestPointToTarget(Vec3 target) const override;
    bool IsCompact() const override { return false; }
    // Every value counts, 0 included: a hit always shows.
    void TakeDamage(float damage) override;
    // Only a leader can be pushed.
    void Push(Vec3 target, float force) override;
    void UpdateBehaviour() override;
    void Move() override { Walk(); }
    bool TryMove(Vec3 direction, Vec3& outReflection) override { return PushStep(direction, outReflection); }
    // Back at its place in the controller, inactive.
    void Deactivate() override;
    void ReturnToPool() override;
    // Trails the part in front, then has the part behind trail this one.
    void Follow();

    PartEnemy* TargetHead() const { return _targetHead.Get(); }
    PartEnemy* TargetTail() const { return _targetTail.Get(); }
    bool IsLeader() const { return _isLeader; }
    float BetweenDistance() const { return _betweenDistance; }
    float Speed() const { return _speed; }

    Event<> onDeath;
    // A leader's chain when it took the lead: itself and every part behind it.
    std::vector<Ref<Enemy>> parts;
    // The local position under the controller where the part is put back when it dies.
    Vec3 initPosition = Vec3::Zero();

private:
    bool InOwnChain(const Enemy* enemy) const;
    void LeaveHead();

    float _turnReloadTime = 3.0f;
    float _moveAwayRange = 5.0f;
    float _lastTimeTurn = 0.0f;
    Ref<PartEnemy> _targetHead;
    Ref<PartEnemy> _targetTail;
    // The head whose death this part listens to.
    Ref<PartEnemy> _listenedHead;
    FractionalEnemyController* _controller = nullptr;
    bool _isLeader = false;
    float _betweenDistance = 0.0f;
};

}  // namespace petri
