#pragma once

namespace petri {

// The developer scene "swarm": the shipped level with the arena kept full of `enemies` germs while
// the bot drives, and the frame and step times on screen, so that anyone can see the scale.
void BuildSwarmScene(int enemies);

}  // namespace petri
