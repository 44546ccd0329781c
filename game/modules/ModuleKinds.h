#pragma once

namespace petri {

// Makes the wagon modules, guns and bullets, and the train's wagon records, body creation, merge
// effect, shield look, trails and spline known to content.
void RegisterModuleKinds();

}  // namespace petri
