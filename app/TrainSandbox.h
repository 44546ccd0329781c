#pragma once

namespace petri {

// The developer scene "train-sandbox": the Ram locomotive and four wagons in a walled dish, steered
// with the joystick (mouse or touch) or A/D and the arrows, bouncing off the walls.
void BuildTrainSandboxScene();

}  // namespace petri
