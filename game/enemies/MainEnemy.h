#pragma once
#include "engine/assets/FieldComponent.h"
#include "game/enemies/Enemy.h"

namespace petri {

// The ordinary walking germ: steers toward its target in alternating phases with and without
// turning, keeps clear of its neighbours and stays inside the arena.
class MainEnemy : public FieldComponent<MainEnemy, Enemy> {
public:
    template <class V>
    void Fields(V& v) {
        Enemy::Fields(v);
        v("_turnReloadTime", _turnReloadTime);
        v("_moveAwayRange", _moveAwayRange);
    }

    void UpdateBehaviour() override;
    void Move() override { Walk(); }
    bool TryMove(Vec3 direction, Vec3& outReflection) override { return PushStep(direction, outReflection); }

private:
    float _turnReloadTime = 3.0f;
    // Compared with the squared distance: the default 5 keeps about 2.24 units.
    float _moveAwayRange = 5.0f;
    float _lastTimeTurn = 0.0f;
};

}  // namespace petri
