/*
 * Turns Bullet's contact manifolds into events by comparing them with the pairs kept from the step
 * before. Update clears the touching marks, lets the allowed manifolds with a touching point mark
 * their pairs again, and has Events read the outcome and drop the ended pairs. _pairs holds the
 * order of first touch and _index finds a pair's place in it, so the two must change together.
 * Seed and Forget adjust this memory between updates.
 */
#include "engine/physics/ContactTracker.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletConversions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/ContactFilter.h"
#include "engine/physics/ContactListener.h"

namespace petri {

std::vector<ContactEvent> ContactTracker::Update(btDispatcher& dispatcher, const ContactFilter& filter) {
    for (Pair& pair : _pairs) {
        pair.touching = false;
        // Points left by a Stay that was not sent must not mix with this step's.
        pair.contacts.clear();
    }
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const ColliderBody* body0 = ColliderBody::Of(manifold.getBody0());
        const ColliderBody* body1 = ColliderBody::Of(manifold.getBody1());
        if (!filter.Allows(*body0, *body1)) {
            // Left over from before the pair was filtered out; it must not resurface later.
            manifold.clearManifold();
            continue;
        }
        // A manifold may list its bodies either way round; putting the lower serial first makes
        // both orders reach the same key. Serials 7 and 3 give swapped, and 3 becomes first.
        const bool swapped = body1->Serial() < body0->Serial();
        const bool trigger = body0->IsTrigger() || body1->IsTrigger();
        Pair* pair = nullptr;
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            if (point.getDistance() > 0) continue;  // within Bullet's margin, not yet touching
            // Looked up at the first touching point, so a manifold with nothing but margin points
            // does not keep its pair alive.
            if (!pair) pair = &Touching(swapped ? *body1 : *body0, swapped ? *body0 : *body1, trigger);
            if (trigger) break;
            // Bullet's normal points from body1 toward body0.
            const Vec3 normal = FromBullet(point.m_normalWorldOnB);
            pair->contacts.push_back({FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f),
                                      swapped ? -normal : normal, point.getDistance()});
        }
    }
    return Events(filter.SkipsUnheard());
}

ContactTracker::Key ContactTracker::KeyOf(const ColliderBody& a, const ColliderBody& b, bool trigger) {
    return a.Serial() < b.Serial() ? Key{a.Serial(), b.Serial(), trigger} : Key{b.Serial(), a.Serial(), trigger};
}

ContactTracker::Pair& ContactTracker::Touching(const ColliderBody& first, const ColliderBody& second, bool trigger) {
    const Key key{first.Serial(), second.Serial(), trigger};
    // The new pair's place is the current size, so this has to come before the emplace_back. The
    // returned reference holds only until another pair is added.
    const auto [it, added] = _index.try_emplace(key, _pairs.size());
    if (added) {
        Pair& pair = _pairs.emplace_back();
        pair.key = key;
        pair.first = &first.collider();
        pair.second = &second.collider();
        pair.entered = true;
    }
    Pair& pair = _pairs[it->second];
    pair.touching = true;
    pair.heard = first.HeardPhases() | second.HeardPhases();
    return pair;
}

void ContactTracker::Seed(const ColliderBody& a, const ColliderBody& b, bool trigger) {
    const Key key = KeyOf(a, b, trigger);
    if (_index.contains(key)) return;
    const bool swapped = b.Serial() < a.Serial();
    // With entered false, the next Update sees a Stay if the pair still touches and an Exit if it
    // does not.
    Touching(swapped ? b : a, swapped ? a : b, trigger).entered = false;
}

std::vector<ContactEvent> ContactTracker::Events(bool skipUnheard) {
    std::vector<ContactEvent> events;
    events.reserve(_pairs.size());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _pairs.size(); ++i) {
        Pair& pair = _pairs[i];
        // Forget already removed the index entry, and the key may belong to a newer pair by now,
        // so the index is left alone.
        if (pair.forgotten) continue;
        using Phase = ContactEvent::Phase;
        const Phase phase = !pair.touching ? Phase::Exit : pair.entered ? Phase::Enter : Phase::Stay;
        const unsigned stay = pair.key.trigger ? kTriggerStay : kCollisionStay;
        if (phase != Phase::Stay || !skipUnheard || (pair.heard & stay))
            events.push_back({phase, pair.key.trigger, pair.first, pair.second, pair.key.first, pair.key.second,
                              std::move(pair.contacts)});
        pair.entered = false;
        if (!pair.touching) {
            _index.erase(pair.key);
            continue;
        }
        // Closes gaps without changing the order: if the second of three pairs ended, the third
        // moves from place 2 to place 1 and its index entry follows.
        if (kept != i) {
            _pairs[kept] = std::move(pair);
            _index[_pairs[kept].key] = kept;
        }
        ++kept;
    }
    _pairs.erase(_pairs.begin() + static_cast<std::ptrdiff_t>(kept), _pairs.end());
    return events;
}

void ContactTracker::Forget(const ContactEvent& enter) {
    const auto it = _index.find(Key{enter.firstSerial, enter.secondSerial, enter.trigger});
    if (it == _index.end()) return;
    // The slot stays until the next Events, since erasing it here would shift the places _index
    // holds.
    _pairs[it->second].forgotten = true;
    _index.erase(it);
}

}  // namespace petri
