#pragma once

namespace petri {

class Collider;
struct Collision;

// Mixed into a component (class Coin : public Component, public ContactListener) to hear about the
// contacts of its object's colliders, and of the colliders below it when the object carries their
// rigidbody. Told after each fixed step, also while the component itself is disabled, never while
// its object is inactive.
class ContactListener {
public:
    virtual ~ContactListener() = default;

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
};

}  // namespace petri
