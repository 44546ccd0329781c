#pragma once

namespace petri {

// Registers the scene components of the level flow that content may name.
void RegisterLevelKinds();

}  // namespace petri
