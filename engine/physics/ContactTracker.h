#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/ContactEvent.h"

class btDispatcher;

namespace petri {

class ColliderBody;
class ContactFilter;

// Remembers which pairs touched in the previous step and turns the current narrowphase result into
// Enter, Stay and Exit events. A pair is identified by its two registrations and its kind, so a
// collider that left the world (or a pair that changed from trigger to solid) ends its old pair.
class ContactTracker {
public:
    // Reads the dispatcher's manifolds after a narrowphase pass. Events come in the order the pairs
    // first touched, the same every run.
    std::vector<ContactEvent> Update(btDispatcher& dispatcher, const ContactFilter& filter);
    // Drops the pair of an Enter that was never told, so it ends without an Exit.
    void Forget(const ContactEvent& enter);
    // Takes a pair found touching outside the step as touching since the last step, so it goes on
    // with a Stay; a pair already known is left as it is.
    void Seed(const ColliderBody& a, const ColliderBody& b, bool trigger);

private:
    struct Key {
        std::uint32_t first = 0;
        std::uint32_t second = 0;
        bool trigger = false;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<std::uint64_t>{}((std::uint64_t{key.first} << 32 | key.second) * 2 + key.trigger);
        }
    };
    struct Pair {
        Key key;
        Ref<Collider> first;
        Ref<Collider> second;
        std::vector<ContactPoint> contacts;
        bool touching = false;  // this step
        bool entered = false;   // first touched this step
        bool forgotten = false;
        unsigned heard = 0;     // the phases the two sides' listeners hear
    };

    static Key KeyOf(const ColliderBody& a, const ColliderBody& b, bool trigger);
    Pair& Touching(const ColliderBody& first, const ColliderBody& second, bool trigger);
    std::vector<ContactEvent> Events(bool skipUnheard);

    std::vector<Pair> _pairs;
    std::unordered_map<Key, std::size_t, KeyHash> _index;
};

}  // namespace petri
