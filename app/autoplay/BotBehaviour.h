#pragma once

namespace petri {

// How the autoplay bot plays: `Steady` steers, shops for its train and spends in the menu; `Idle`
// never steers and takes the first offer, the floor any content must beat.
enum class BotBehaviour { Steady, Idle };

}  // namespace petri
