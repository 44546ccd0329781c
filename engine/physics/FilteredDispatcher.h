#pragma once
#include <btBulletCollisionCommon.h>

namespace petri {

class ContactFilter;

// Runs the narrowphase only for pairs the contact filter allows, re-asked every step so layer,
// rigidbody and ignore changes apply to pairs the broadphase already holds.
class FilteredDispatcher : public btCollisionDispatcher {
public:
    FilteredDispatcher(btCollisionConfiguration* configuration, const ContactFilter& filter)
        : btCollisionDispatcher(configuration), _filter(filter) {}

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

private:
    const ContactFilter& _filter;
};

}  // namespace petri
