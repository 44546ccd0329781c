#pragma once

namespace petri {

// The main menu's component kinds.
void RegisterMenuKinds();

}  // namespace petri
