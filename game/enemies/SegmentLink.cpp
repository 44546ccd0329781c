/*
 * Drags this object behind its leader like a rope of length distance, measured horizontally, and
 * keeps its own height.
 */
#include "game/enemies/SegmentLink.h"

namespace petri {

void SegmentLink::FixedUpdate() {
    if (!leader) return;
    const Vec3 front = leader->Position();
    Vec3 back = transform().Position() - front;
    back.y = 0;
    if (back.SqrMagnitude() > distance * distance) {
        const Vec3 position = front + back.Normalized() * distance;
        transform().SetPosition({position.x, transform().Position().y, position.z});
    }
    // Skipped when both share a spot, where no direction exists.
    if (back.SqrMagnitude() > 1e-8f) transform().LookAt({front.x, transform().Position().y, front.z});
}

}  // namespace petri
