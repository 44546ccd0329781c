/*
 * Lists the light in the current render registry while it is enabled.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderRegistry.h"

namespace petri {

void Light::OnEnable() { RenderRegistry::Current().Add(*this); }

void Light::OnDisable() { RenderRegistry::Current().Remove(*this); }

}  // namespace petri
