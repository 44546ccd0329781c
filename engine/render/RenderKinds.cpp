/*
 * Registers eleven rendering component types with the ComponentRegistry, each under a string equal
 * to its class name.
 */
#include "engine/render/RenderKinds.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraImpulse.h"
#include "engine/render/CameraRig.h"
#include "engine/render/FloorRenderer.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace petri {

// The strings are what content uses to name a component, so changing one breaks content that still
// has the old name. Renderable isn't listed, being only the base of some of these types; a new
// component needs its own line here.
void RegisterRenderKinds() {
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<CameraRig>("CameraRig");
    ComponentRegistry::Register<FollowCamera>("FollowCamera");
    ComponentRegistry::Register<CameraImpulse>("CameraImpulse");
    ComponentRegistry::Register<Light>("Light");
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<TrailRenderer>("TrailRenderer");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<Outline>("Outline");
    ComponentRegistry::Register<FloorRenderer>("FloorRenderer");
}

}  // namespace petri
