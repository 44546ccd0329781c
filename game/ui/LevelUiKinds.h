#pragma once

namespace petri {

// The component kinds of the level's wave display and outcome popups, for content loading.
void RegisterLevelUiKinds();

}  // namespace petri
