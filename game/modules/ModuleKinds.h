#pragma once

namespace petri {

// Makes the wagon modules (guns, melee, bombs, support, rockets, booster), bullets, and the train's wagon records, body creation, merge
// effect, shield look, trails and spline known to content.
void RegisterModuleKinds();

}  // namespace petri
