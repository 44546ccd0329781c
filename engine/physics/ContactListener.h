#pragma once
#include <cstdint>

namespace petri {

class Collider;
struct Collision;

// The callbacks of a listener, as bits.
enum ContactPhase : unsigned {
    kTriggerEnter = 1u << 0,
    kTriggerStay = 1u << 1,
    kTriggerExit = 1u << 2,
    kCollisionEnter = 1u << 3,
    kCollisionStay = 1u << 4,
    kCollisionExit = 1u << 5,
    kTriggerPhases = kTriggerEnter | kTriggerStay | kTriggerExit,
    kCollisionPhases = kCollisionEnter | kCollisionStay | kCollisionExit,
    kAllContactPhases = kTriggerPhases | kCollisionPhases,
};

// What a listener reacts to: the callbacks it overrides and the layers of the colliders it cares
// about touching. Contacts no listener of either side hears are never computed, so the answer must
// cover every contact the listener acts on; Physics::HearingChanged tells when it changes.
struct ContactHearing {
    unsigned phases = kAllContactPhases;
    std::uint32_t layers = ~0u;
};

// Mixed into a component (class Coin : public Component, public ContactListener) to hear about the
// contacts of its object's colliders, and of the colliders below it when the object carries their
// rigidbody. Told after each fixed step, also while the component itself is disabled, never while
// its object is inactive.
class ContactListener {
public:
    virtual ~ContactListener() = default;

    virtual ContactHearing Hearing() const { return {}; }

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
};

}  // namespace petri
