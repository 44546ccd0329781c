#pragma once
#include <cstdint>
#include <string>

#include "engine/assets/FieldComponent.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactListener.h"
#include "game/toolkit/behaviours/AuthoredEvent.h"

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
        v("onCollisionEnter", onCollisionEnter);
        v("onCollisionStay", onCollisionStay);
        v("onCollisionExit", onCollisionExit);
        v("onTriggerEnter", onTriggerEnter);
        v("onTriggerStay", onTriggerStay);
        v("onTriggerExit", onTriggerExit);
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
    AuthoredEvent<const Collision&> onCollisionEnter;
    AuthoredEvent<const Collision&> onCollisionStay;
    AuthoredEvent<const Collision&> onCollisionExit;
    AuthoredEvent<Collider&> onTriggerEnter;
    AuthoredEvent<Collider&> onTriggerStay;
    AuthoredEvent<Collider&> onTriggerExit;

private:
    void Forward(const Collision& collision, const AuthoredEvent<const Collision&>& event) const;
    void Forward(Collider& other, const AuthoredEvent<Collider&>& event) const;
};

}  // namespace petri
