#pragma once

namespace petri {

// Makes the rendering components known to content by their class names.
void RegisterRenderKinds();

}  // namespace petri
