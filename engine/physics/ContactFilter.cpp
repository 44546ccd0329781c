/*
 * Decides which collider pairs may touch from a symmetric layer matrix, a table of ignored pairs
 * stored under both colliders, and what listeners hear. MayEverAllow judges by what the bodies
 * carry; Allows adds the table look-up, and only when the first body is marked. LayersOfPartners
 * packs the layer and hearing rules into one mask, coarser because it does not tell triggers from
 * solids.
 */
#include "engine/physics/ContactFilter.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBody.h"

namespace petri {

void ContactFilter::IgnoreLayers(int a, int b, bool ignore) {
    if (ignore) {
        _layerMasks[a] &= ~LayerBit(b);
        _layerMasks[b] &= ~LayerBit(a);
    } else {
        _layerMasks[a] |= LayerBit(b);
        _layerMasks[b] |= LayerBit(a);
    }
}

void ContactFilter::IgnorePair(const Collider& a, const Collider& b, bool ignore) {
    // Stopping when the state already matches also keeps a partner from being listed twice.
    if (&a == &b || PairIgnored(a, b) == ignore) return;
    for (auto [from, to] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        auto& partners = _ignored[from];
        if (ignore) partners.push_back(to);
        else std::erase(partners, to);
        if (partners.empty()) _ignored.erase(from);
    }
}

bool ContactFilter::PairIgnored(const Collider& a, const Collider& b) const {
    const auto it = _ignored.find(&a);
    return it != _ignored.end() && std::find(it->second.begin(), it->second.end(), &b) != it->second.end();
}

void ContactFilter::Forget(const Collider& collider) {
    const auto it = _ignored.find(&collider);
    if (it == _ignored.end()) return;
    // IgnorePair erases from this very list and drops the entry once it is empty, so the loop
    // walks a copy.
    for (const Collider* partner : std::vector(it->second)) IgnorePair(collider, *partner, false);
}

bool ContactFilter::Allows(const ColliderBody& a, const ColliderBody& b) const {
    // Ignored pairs are kept both ways, so one side's mark covers the pair.
    return MayEverAllow(a, b) && !(a.MayIgnore() && PairIgnored(a.collider(), b.collider()));
}

bool ContactFilter::MayEverAllow(const ColliderBody& a, const ColliderBody& b) const {
    const Rigidbody* bodyA = a.AttachedRigidbody();
    const Rigidbody* bodyB = b.AttachedRigidbody();
    if (bodyA == bodyB) return false;  // both without one, or parts of one body
    if (!LayersMeet(a.Layer(), b.Layer())) return false;
    if (!_skipUnheard) return true;
    const bool trigger = a.IsTrigger() || b.IsTrigger();
    return a.Hears(b.Layer(), trigger) || b.Hears(a.Layer(), trigger);
}

std::uint32_t ContactFilter::LayersOfPartners(const ColliderBody& body) const {
    if (!LayerBit(body.Layer())) return 0;
    // Meeting layers 0b0111 and hearing 0b1100 leaves 0b0100.
    const std::uint32_t met = _layerMasks[static_cast<std::size_t>(body.Layer())];
    return _skipUnheard ? met & body.HeardLayers() : met;
}

}  // namespace petri
