#pragma once
#include <cstdint>

namespace petri {

// The physics layers the game's contact listeners choose their partners by. Hearing only these keeps
// the pairs nobody acts on (a germ drifting over a coin) out of the contact search altogether.
namespace GameLayers {

int Enemy();
int Wall();
int Pickup();
// Where the train's cars live: the locomotive on "Train", the wagons on "Wagon" (the content's tests
// hold every car to them).
std::uint32_t Cars();

}  // namespace GameLayers

}  // namespace petri
