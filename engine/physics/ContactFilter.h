#pragma once
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/PhysicsLayers.h"

namespace petri {

class Collider;
class ColliderBody;

// Which pairs of colliders may touch: the layer collision matrix, pairs told to ignore each other,
// and the rule that a contact needs a rigidbody on one side and never joins two colliders of the
// same rigidbody.
class ContactFilter {
public:
    ContactFilter() { _layerMasks.fill(~0u); }

    // Layers must be valid (0..31).
    void IgnoreLayers(int a, int b, bool ignore);
    bool LayersMeet(int a, int b) const { return LayerBit(a) && (_layerMasks[a] & LayerBit(b)); }

    // An ignored pair stays ignored while its colliders are disabled, until one is destroyed.
    void IgnorePair(const Collider& a, const Collider& b, bool ignore);
    bool PairIgnored(const Collider& a, const Collider& b) const;
    // Whether the collider ignores any other.
    bool IgnoresAny(const Collider& collider) const { return _ignored.contains(&collider); }
    // Drops the pairs of a collider that is going away.
    void Forget(const Collider& collider);

    bool Allows(const ColliderBody& a, const ColliderBody& b) const;
    // Allows without the ignored pairs, which change without telling the broadphase.
    bool MayEverAllow(const ColliderBody& a, const ColliderBody& b) const;
    // The layers a partner must be on for MayEverAllow to pass the pair on this body's account: those
    // its layer meets and, with unheard pairs left out, it hears. A pair passes only if one side's
    // set holds the other's layer.
    std::uint32_t LayersOfPartners(const ColliderBody& body) const;

    // Whether pairs no listener of either side hears are left out (the default); with false every
    // allowed pair is computed and told to every listener.
    void SkipUnheard(bool skip) { _skipUnheard = skip; }
    bool SkipsUnheard() const { return _skipUnheard; }

private:
    std::array<std::uint32_t, kLayerCount> _layerMasks;
    std::unordered_map<const Collider*, std::vector<const Collider*>> _ignored;  // both directions
    bool _skipUnheard = true;
};

}  // namespace petri
