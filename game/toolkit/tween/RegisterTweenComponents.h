#pragma once

namespace petri {

// Makes the tween components (MoveTween, ScaleTween, ... TweensButton) known to the content by
// their class names.
void RegisterTweenComponents();

}  // namespace petri
