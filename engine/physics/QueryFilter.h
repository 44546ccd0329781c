#pragma once
#include "engine/physics/QueryTriggerInteraction.h"

struct btBroadphaseProxy;

namespace petri {

// Which registered colliders a query may report.
struct QueryFilter {
    int layerMask = ~0;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide;

    bool Accepts(const btBroadphaseProxy& proxy) const;
};

}  // namespace petri
