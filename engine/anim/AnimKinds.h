#pragma once

namespace petri {

// Makes the animation component kinds (Animator, Animation) known to the content by their class names.
void RegisterAnimKinds();

}  // namespace petri
