/*
 * Keeps a sprite in the current render registry's lists from enabling until disabling.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderRegistry.h"

namespace petri {

void SpriteRenderer::OnEnable() { RenderRegistry::Current().Add(*this); }

void SpriteRenderer::OnDisable() { RenderRegistry::Current().Remove(*this); }

}  // namespace petri
