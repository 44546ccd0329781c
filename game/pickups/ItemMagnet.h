#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Ref.h"

namespace petri {

// Pulls the boost pickups inside its sphere towards the train while they stay inside it.
class ItemMagnet : public FieldComponent<ItemMagnet>, public ContactListener {
public:
    template <class V>
    void Fields(V& v) {
        v("_collider", _collider);
        v("_range", _range);
        v("_magnetPower", _magnetPower);
    }

    void Start() override;
    // Boosts lie on the pickup layer (the content's tests hold them to it).
    ContactHearing Hearing() const override;
    void OnTriggerEnter(Collider& other) override { Pull(other); }
    void OnTriggerStay(Collider& other) override { Pull(other); }

private:
    void Pull(Collider& other);

    Ref<SphereCollider> _collider;
    float _range = 4.0f;
    float _magnetPower = 6.0f;
};

}  // namespace petri
