#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/physics/ContactListener.h"
#include "game/core/GameState.h"
#include "game/toolkit/pool/ObjectPoolController.h"

namespace petri {

class Wagon;

// A pooled pickup lying in the arena: a car touching it takes it, and it goes back to the pool.
// Pickups still lying around when the next wave starts are cleared away.
class TriggerItem : public FieldComponent<TriggerItem>, public ContactListener {
public:
    template <class V>
    void Fields(V& v) {
        v.Inject(objectPool);
    }

    void OnEnable() override;
    void OnDisable() override;
    virtual void CheckState(GameState state);
    // Back to the pool.
    virtual void Deactivate();
    // What the touching car gets.
    virtual void Action(Wagon& wagon) = 0;

    // Only a car takes an item.
    ContactHearing Hearing() const override;
    void OnTriggerEnter(Collider& other) override;

    ObjectPoolController* objectPool = nullptr;
};

}  // namespace petri
