/*
 * Walks a step's contact events in order and calls the listeners of both sides, the first
 * collider's before the second's. Deliver drops events whose colliders no longer qualify, Tell
 * goes through one side's listeners, and Call picks the callback. Since a callback can change the
 * world, validity is asked again before each listener. Enters dropped before any call are handed
 * back, so the caller can make the tracker forget them.
 */
#include "engine/physics/ContactMessenger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/GameObject.h"

namespace petri {

namespace {

unsigned PhaseBit(const ContactEvent& event) {
    using Phase = ContactEvent::Phase;
    // Relies on the bit order of ContactPhase, where Stay and Exit follow Enter by one and two
    // places: a collision Exit gives 8 << 2 = 32, which is kCollisionExit.
    const unsigned enter = event.trigger ? kTriggerEnter : kCollisionEnter;
    switch (event.phase) {
        case Phase::Enter: return enter;
        case Phase::Stay: return enter << 1;
        case Phase::Exit: return enter << 2;
    }
    return 0;
}

void Call(ContactListener& listener, const ContactEvent& event, Collider& other, const Collision& collision) {
    using Phase = ContactEvent::Phase;
    if (event.trigger) {
        switch (event.phase) {
            case Phase::Enter: listener.OnTriggerEnter(other); break;
            case Phase::Stay: listener.OnTriggerStay(other); break;
            case Phase::Exit: listener.OnTriggerExit(other); break;
        }
    } else {
        switch (event.phase) {
            case Phase::Enter: listener.OnCollisionEnter(collision); break;
            case Phase::Stay: listener.OnCollisionStay(collision); break;
            case Phase::Exit: listener.OnCollisionExit(collision); break;
        }
    }
}

}  // namespace

ContactMessenger::Delivery ContactMessenger::Deliver(const std::vector<ContactEvent>& events, bool skipUnheard,
                                                     const Event<const Delivered&>& delivered) {
    Delivery delivery;
    for (const ContactEvent& event : events) {
        if (!StillValid(event)) {
            // Only an Enter is reported back, as its pair is already tracked and would otherwise
            // end with an Exit that had no Enter. The pointers lead into events, which must
            // outlive the Delivery.
            if (event.phase == ContactEvent::Phase::Enter) delivery.unheard.push_back(&event);
            continue;
        }
        delivery.calls += Tell(event, true, skipUnheard, delivered);
        delivery.calls += Tell(event, false, skipUnheard, delivered);
    }
    return delivery;
}

bool ContactMessenger::StillValid(const ContactEvent& event) {
    auto registered = [&event](const Ref<Collider>& collider, std::uint32_t serial) {
        if (!collider) return false;
        if (event.phase == ContactEvent::Phase::Exit) return true;
        // A collider that left and came back during the calls has a new serial, so its old Enter
        // or Stay no longer counts.
        return collider->_body && collider->_body->Serial() == serial;
    };
    return registered(event.first, event.firstSerial) && registered(event.second, event.secondSerial);
}

int ContactMessenger::Tell(const ContactEvent& event, bool toFirst, bool skipUnheard,
                           const Event<const Delivered&>& delivered) {
    const Collider& self = toFirst ? *event.first : *event.second;
    Collider& other = toFirst ? *event.second : *event.first;
    const unsigned phase = PhaseBit(event);
    const std::uint32_t otherLayer = LayerBit(other._body ? other._body->Layer() : other.gameObject().Layer());

    // A collider that left the world, before or during the calls, has no body to remember its
    // listeners (an Exit).
    const ColliderBody* body = self._body;
    std::vector<ColliderBody::Ear> looseEars;
    const std::vector<ColliderBody::Ear>* ears = body ? &self._body->Ears() : &(looseEars = ColliderBody::EarsOf(self));

    Collision collision;
    // A trigger has no Collision to fill. For a solid contact, copying the points waits until a
    // listener is due, and the copy then serves the rest of this side.
    bool collisionFilled = event.trigger;
    int calls = 0;
    // By index: a callback may add listeners, which the body then finds on its next look.
    for (std::size_t i = 0;; ++i) {
        if (!StillValid(event)) return calls;
        // The collider lost its registration during the calls. An Enter or Stay has already
        // returned above, so this is an Exit, which goes on at the same index in a newly gathered
        // list.
        if (body && self._body != body) {
            body = nullptr;
            ears = &(looseEars = ColliderBody::EarsOf(self));
        }
        if (i >= ears->size()) break;
        // Copied, because a callback may grow the list and move its entries while this one is in
        // use.
        const ColliderBody::Ear ear = (*ears)[i];
        if (skipUnheard && (!(ear.hearing.phases & phase) || !(ear.hearing.layers & otherLayer))) continue;
        if (!ear.target->ActiveInHierarchy()) continue;
        if (!collisionFilled) {
            collision.collider = &other;
            collision.gameObject = &other.gameObject();
            collision.contacts = event.contacts;
            // The event's normals point toward the first collider, so the second side gets them
            // reversed.
            if (!toFirst)
                for (ContactPoint& contact : collision.contacts) contact.normal = -contact.normal;
            collisionFilled = true;
        }
        if (!delivered.Empty()) delivered.Invoke({*ear.listener, phase, self, other});
        delivered.Invoke({*ear.listener, phase, self, other});
        Call(*ear.listener, event, other, collision);
        ++calls;
    }
    return calls;
}

}  // namespace petri
