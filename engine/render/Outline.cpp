/*
 * Lists the outline in the current render registry while it is enabled.
 */
#include "engine/render/Outline.h"

#include "engine/render/RenderRegistry.h"

namespace petri {

void Outline::OnEnable() { RenderRegistry::Current().Add(*this); }

void Outline::OnDisable() { RenderRegistry::Current().Remove(*this); }

}  // namespace petri
