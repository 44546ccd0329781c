#pragma once

namespace petri {

// Whether a query reports trigger colliders; by default it does.
enum class QueryTriggerInteraction { Collide, Ignore };

}  // namespace petri
