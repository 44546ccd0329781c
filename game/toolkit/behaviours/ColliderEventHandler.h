#pragma once
#include <cstdint>
#include <string>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Event.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactListener.h"

namespace petri {

class GameObject;

// Hands the contacts of its object with objects on the chosen layers (and, if given, of one tag) to
// reactions set up by the scene.
class ColliderEventHandler : public FieldComponent<ColliderEventHandler>, public ContactListener {
public:
    template <class V>
    void Fields(V& v) {
        v("filterByLayer", filterByLayer);
        v("filterByTag", filterByTag);
    }

    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Its layer bit is set, and the tag filter is empty or equals its tag.
    bool Passes(const GameObject& other) const;

    // A bit per physics layer.
    std::uint32_t filterByLayer = 0;
    std::string filterByTag;
    Event<const Collision&> onCollisionEnter;
    Event<const Collision&> onCollisionStay;
    Event<const Collision&> onCollisionExit;
    Event<Collider&> onTriggerEnter;
    Event<Collider&> onTriggerStay;
    Event<Collider&> onTriggerExit;

private:
    void Forward(const Collision& collision, Event<const Collision&>& event) const;
    void Forward(Collider& other, Event<Collider&>& event) const;
};

}  // namespace petri
