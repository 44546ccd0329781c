#pragma once
#include "engine/assets/FieldComponent.h"
#include "game/enemies/ChainEnemy.h"

namespace petri {

// A chain that pulls its own segments along behind the head, restarts its acceleration at every
// hit and has one life per segment: each death costs it its foremost segment until none is left.
class UpgradedChainEnemy : public FieldComponent<UpgradedChainEnemy, ChainEnemy> {
public:
    template <class V>
    void Fields(V& v) {
        ChainEnemy::Fields(v);
        v("_betweenDistance", _betweenDistance);
    }

    void OnEnable() override;
    void TakeDamage(float damage) override;
    void TakeExtraDamage(float damage) override;
    void UpdateBehaviour() override;
    void Move() override;
    bool TryMove(Vec3 direction, Vec3& outReflection) override { return PushStep(direction, outReflection); }
    // Segments grow in one after another and go to the scene root.
    void Scale(float targetScale, float initScale, float duration) override;
    // Loses the foremost segment; the last one takes the enemy out of play.
    void ReturnToPool() override;
    // One stain, where the head was.
    void CreateDeadBody() override;

    // Each trailing segment closes up on the one in front of it.
    void UpdatePartsPositions(float tick);

    int AliveParts() const { return _aliveParts; }

private:
    void SwitchParts();

    float _betweenDistance = 1.2f;
    int _aliveParts = 0;
};

}  // namespace petri
