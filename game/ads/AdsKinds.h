#pragma once

namespace petri {

// Registers the advertising and analytics component kinds and data assets that content may name.
void RegisterAdsKinds();

}  // namespace petri
