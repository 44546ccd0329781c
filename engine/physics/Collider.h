#pragma once
#include "engine/core/Vec3.h"
#include "engine/physics/ColliderShape.h"
#include "engine/scene/Component.h"

namespace petri {

class ColliderBody;
class Rigidbody;

// A shape in the physics world, solid or a trigger. It takes part while it is enabled on an active
// object: it joins the world in OnEnable and leaves it in OnDisable.
class Collider : public Component {
public:
    Collider() = default;
    // A copy starts outside the physics world, like any new component.
    Collider(const Collider& other);
    ~Collider() override;

    // The nearest rigidbody on this object or above it, or none.
    Rigidbody* AttachedRigidbody() const;

    // The primitive in world units under the given lossy scale of the transform.
    virtual ColliderShape WorldShape(Vec3 lossyScale) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("isTrigger", isTrigger);
        v("center", center);
    }

    // Asks the cache for what a look at the collider reads: its kind (for the virtual calls), its own
    // fields and the shape's fields that follow them, ahead of a loop over many colliders.
    void PrefetchFields() const {
        __builtin_prefetch(this);
        __builtin_prefetch(&isTrigger);
        __builtin_prefetch(&_body + 1);
    }

    bool isTrigger = false;
    // Offset of the shape's centre in the transform's local space.
    Vec3 center = Vec3::Zero();

private:
    friend class Physics;
    friend class ContactMessenger;
    ColliderBody* _body = nullptr;  // set while in the physics world
};

}  // namespace petri
