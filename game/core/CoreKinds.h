#pragma once

namespace petri {

// Registers the content records that every subsystem shares, so that content may name them.
void RegisterCoreKinds();

}  // namespace petri
