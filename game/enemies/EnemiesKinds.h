#pragma once

namespace petri {

// Registers the enemy, wave and arena components and records that content may name.
void RegisterEnemiesKinds();

}  // namespace petri
