/*
 * Draws each seed from the current registry's NextVisualSeed, copies included.
 */
#include "engine/render/VisualSeed.h"

#include "engine/render/RenderRegistry.h"

namespace petri {

VisualSeed::VisualSeed() : value(RenderRegistry::Current().NextVisualSeed()) {}

}  // namespace petri
