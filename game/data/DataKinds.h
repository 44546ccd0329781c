#pragma once

namespace petri {

// Registers the progress components that content may name.
void RegisterDataKinds();

}  // namespace petri
