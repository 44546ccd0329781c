#pragma once

namespace petri {

// The component kinds of the pickups, for content loading.
void RegisterPickupKinds();

}  // namespace petri
