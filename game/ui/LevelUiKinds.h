#pragma once

namespace petri {

// The component kinds of the level's interface (wave display, shop, popups, texts, health bars), for content loading.
void RegisterLevelUiKinds();

}  // namespace petri
