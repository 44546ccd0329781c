#pragma once

namespace petri {

// The developer scene "sandbox": the dish, every primitive, a small train with a trail circling,
// germs, particles, fading bodies, an outline, a shield glow, a picture-in-picture camera and the
// interface toolkit (rich text, a button, the joystick).
void BuildSandboxScene();

}  // namespace petri
