#pragma once

namespace petri {

// The developer scene "pickups", for close-up looks: the chest (opened after a second), the four
// boost pickups, a three-car train with its shield on and the merge effect playing on it again and
// again from the item pool, and two germs that a freeze has tinted.
void BuildPickupsScene();

}  // namespace petri
