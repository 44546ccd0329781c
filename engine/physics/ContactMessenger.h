#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/ContactEvent.h"

namespace petri {

class Collider;

// Tells a step's contact events to the listeners of both sides: the components of each collider's
// object, and of its rigidbody's object when that is another one. Listeners may destroy, deactivate
// or disable anything: every call first checks that its object is still active, and an Enter or Stay
// is dropped once either collider has left the world (a coin taken by one wagon is not taken again
// by the next one in the same step). An Exit needs both colliders to still exist.
class ContactMessenger {
public:
    // Returns the Enter events nobody heard because a collider had already left: those pairs never began.
    static std::vector<const ContactEvent*> Deliver(const std::vector<ContactEvent>& events);

private:
    static void Tell(const ContactEvent& event, bool toFirst);
    static bool StillValid(const ContactEvent& event);
};

}  // namespace petri
