#pragma once

namespace petri {

// Registers every engine component kind that content may name (colliders, renderers, interface...).
void RegisterEngineKinds();

}  // namespace petri
