#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/physics/ContactEvent.h"

namespace petri {

class Collider;
class ContactListener;

// Tells a step's contact events to the listeners of both sides: the components of each collider's
// object, and of its rigidbody's object when that is another one. Listeners may destroy, deactivate
// or disable anything: every call first checks that its object is still active, and an Enter or Stay
// is dropped once either collider has left the world (a coin taken by one wagon is not taken again
// by the next one in the same step). An Exit needs both colliders to still exist.
class ContactMessenger {
public:
    struct Delivery {
        // The Enter events nobody heard because a collider had already left: those pairs never began.
        std::vector<const ContactEvent*> unheard;
        int calls = 0;  // listener calls made
    };
    // One call about to be made, for those who watch the contacts (tests).
    struct Delivered {
        const ContactListener& listener;
        unsigned phase;  // a ContactPhase
        const Collider& self;
        const Collider& other;
    };
    // With skipUnheard, a listener is told only what its hearing covers.
    static Delivery Deliver(const std::vector<ContactEvent>& events, bool skipUnheard,
                            const Event<const Delivered&>& delivered);

private:
    static int Tell(const ContactEvent& event, bool toFirst, bool skipUnheard, const Event<const Delivered&>& delivered);
    static bool StillValid(const ContactEvent& event);
};

}  // namespace petri
