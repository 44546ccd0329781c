#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/GameState.h"

namespace petri {

class Enemy;
class EnemyIndex;
class Wagon;

// The equipment a wagon carries: it acts on its own reload cycle while the game runs. Equal modules
// are staggered by their offset so they do not all act in the same step.
class WagonModule : public Component {
public:
    template <class V>
    void Fields(V& v) {
        v("_canDealDamage", _canDealDamage);
        v("_reloadTime", _reloadTime);
        v("_offsetTime", _offsetTime);
    }

    void Start() override;
    void OnDestroy() override;

    // Arms the module at once, whatever the announced state; `enemies` searches the level's living
    // list, read, never copied.
    virtual void Init(const EnemyIndex& enemies, Wagon& wagon);
    // The carrying wagon died.
    virtual void Deactivate();
    // `wagonIndex` counts the modules of this exact class in the train, this one included.
    virtual void SetOffset(int wagonIndex);
    virtual void ChangeState(GameState state);
    // One physics step of the train.
    virtual void Tick();
    virtual void Action() {}

    bool CanDealDamage() const { return _canDealDamage; }
    float ReloadTime() const { return _reloadTime; }
    GameState CurrentState() const { return _currentState; }
    petri::Wagon* Wagon() const;

protected:
    const std::vector<Enemy*>& Enemies() const;
    // The searches over the living list.
    const EnemyIndex& Search() const { return *_enemies; }

    bool _canDealDamage = false;
    float _reloadTime = 3.0f;
    float _offsetTime = 0.1f;
    float _lastReloadTime = 0.0f;
    GameState _currentState = GameState::None;

private:
    static const EnemyIndex kNoEnemies;

    const EnemyIndex* _enemies = &kNoEnemies;
    Ref<petri::Wagon> _wagon;
};

}  // namespace petri
