#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/render/Outline.h"
#include "engine/scene/Ref.h"
#include "engine/anim/AnimationCurve.h"
#include "game/enemies/Enemy.h"

namespace petri {

// A worm of segments, head first, the head being the enemy itself. Its speed follows an authored
// acceleration curve; weapons and neighbours find whichever segment is nearest. Nothing here moves
// the trailing segments: the template links them to the head.
class ChainEnemy : public FieldComponent<ChainEnemy, Enemy> {
public:
    template <class V>
    void Fields(V& v) {
        Enemy::Fields(v);
        v("_turnReloadTime", _turnReloadTime);
        v("_moveAwayRange", _moveAwayRange);
        v("velocity", velocity);
        v("_timeToAccelerate", _timeToAccelerate);
        v("_parts", _parts);
        v("highlights", highlights);
        v("ScaleObjects", ScaleObjects);
    }

    void Awake() override;
    Vec3 GetAttackPosition() const override;
    // The segment nearest to target; ties go to the one nearer the head.
    Vec3 GetClosestPointToTarget(Vec3 target) const override;
    bool IsCompact() const override { return false; }
    void UpdateBehaviour() override;
    void Move() override { Walk(); }
    bool TryMove(Vec3 direction, Vec3& outReflection) override { return PushStep(direction, outReflection); }
    void Scale(float targetScale, float initScale, float duration) override;
    // Segments stop colliding with each other and leave the head to move on their own.
    void Activate() override;
    // Segments go back under the head, all inactive.
    void Deactivate() override;
    void ReturnToPool() override;
    // One stain per segment.
    void CreateDeadBody() override;
    void SetOutline(bool state, Color color) override;

    // The segments, head first; the enemy alone when the template lists none.
    const std::vector<Ref<Transform>>& Parts() const { return _parts; }
    float Speed() const { return _speed; }

    // Acceleration clock in seconds, capped at _timeToAccelerate.
    float time = 0;
    // Speed over the acceleration progress 0..1.
    AnimationCurve velocity{{{0, 0}, {1, 1}}};
    std::vector<Ref<Outline>> highlights;
    // What grows in at a spawn.
    std::vector<Ref<Transform>> ScaleObjects;

protected:
    // Steps 2 to 5 of the behaviour: phase, acceleration, movement, turning or avoiding.
    void ChainStep();
    void Accelerate();
    void GrowIn(Transform& target, float targetScale, float initScale, float duration);

    std::vector<Ref<Transform>> _parts;

private:
    float _turnReloadTime = 3.0f;
    float _moveAwayRange = 5.0f;
    float _lastTimeTurn = 0.0f;
    float _timeToAccelerate = 1.0f;
};

}  // namespace petri
