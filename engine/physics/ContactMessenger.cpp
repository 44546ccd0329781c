#include "engine/physics/ContactMessenger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace petri {

namespace {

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

std::vector<const ContactEvent*> ContactMessenger::Deliver(const std::vector<ContactEvent>& events) {
    std::vector<const ContactEvent*> unheard;
    for (const ContactEvent& event : events) {
        if (!StillValid(event)) {
            if (event.phase == ContactEvent::Phase::Enter) unheard.push_back(&event);
            continue;
        }
        Tell(event, true);
        Tell(event, false);
    }
    return unheard;
}

bool ContactMessenger::StillValid(const ContactEvent& event) {
    auto registered = [&event](const Ref<Collider>& collider, std::uint32_t serial) {
        if (!collider) return false;
        if (event.phase == ContactEvent::Phase::Exit) return true;
        return collider->_body && collider->_body->Serial() == serial;
    };
    return registered(event.first, event.firstSerial) && registered(event.second, event.secondSerial);
}

void ContactMessenger::Tell(const ContactEvent& event, bool toFirst) {
    const Collider& self = toFirst ? *event.first : *event.second;
    Collider& other = toFirst ? *event.second : *event.first;

    Collision collision;
    if (!event.trigger) {
        collision.collider = &other;
        collision.gameObject = &other.gameObject();
        collision.contacts = event.contacts;
        if (!toFirst)
            for (ContactPoint& contact : collision.contacts) contact.normal = -contact.normal;
    }

    // A collider still in the world knows its rigidbody from this step's sync.
    const Rigidbody* body = self._body ? self._body->AttachedRigidbody() : self.AttachedRigidbody();
    const Ref<GameObject> targets[2] = {&self.gameObject(),
                                        body && &body->gameObject() != &self.gameObject() ? &body->gameObject() : nullptr};
    for (const Ref<GameObject>& target : targets) {
        // By index: components added by a callback are seen, and none is removed before the frame ends.
        for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
            auto* listener = dynamic_cast<ContactListener*>(target->Components()[i].get());
            if (!listener) continue;
            if (!StillValid(event)) return;
            if (!target->ActiveInHierarchy()) break;
            Call(*listener, event, toFirst ? *event.second : *event.first, collision);
        }
    }
}

}  // namespace petri
