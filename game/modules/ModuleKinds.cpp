/*
 * Registers the component types of the wagon modules and the train, and one asset type, each under
 * a string equal to its class name. It is one flat list of independent calls, so a new kind needs
 * its include above and a line here.
 */
#include "game/modules/ModuleKinds.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ComponentRegistry.h"
#include "game/modules/Armor.h"
#include "game/modules/Bomber.h"
#include "game/modules/Booster.h"
#include "game/modules/Bullet.h"
#include "game/modules/DamageBomb.h"
#include "game/modules/FreezeBomb.h"
#include "game/modules/Freezer.h"
#include "game/modules/Glover.h"
#include "game/modules/Healer.h"
#include "game/modules/Launcher.h"
#include "game/modules/Mace.h"
#include "game/modules/Pusher.h"
#include "game/modules/RangedWeapon.h"
#include "game/modules/Recruiter.h"
#include "game/modules/Rocket.h"
#include "game/modules/TurretLocomotive.h"
#include "game/toolkit/behaviours/CameraShakeManager.h"
#include "game/train/BodyCreateManager.h"
#include "game/train/ShieldData.h"
#include "game/train/ShieldEffect.h"
#include "game/train/Spline.h"
#include "game/train/SplineController.h"
#include "game/train/TrailsController.h"
#include "game/train/WagonCreator.h"
#include "game/train/WagonManager.h"
#include "game/train/WagonMergingVFX.h"

namespace petri {

void RegisterModuleKinds() {
    ComponentRegistry::Register<RangedWeapon>("RangedWeapon");
    ComponentRegistry::Register<Bullet>("Bullet");
    ComponentRegistry::Register<Armor>("Armor");
    ComponentRegistry::Register<Bomber>("Bomber");
    ComponentRegistry::Register<Booster>("Booster");
    ComponentRegistry::Register<DamageBomb>("DamageBomb");
    ComponentRegistry::Register<FreezeBomb>("FreezeBomb");
    // The bomb and the weapon that throws it are separate components, so each has its own entry.
    ComponentRegistry::Register<Freezer>("Freezer");
    // Pusher refers to its Glover through a Ref field: the fist is a component in its own right,
    // not a part of the Pusher entry.
    ComponentRegistry::Register<Glover>("Glover");
    ComponentRegistry::Register<Healer>("Healer");
    // Launcher derives from RangedWeapon but is registered separately, as it brings its own fields
    // such as the rocket prefab and the spin speed.
    ComponentRegistry::Register<Launcher>("Launcher");
    ComponentRegistry::Register<Mace>("Mace");
    ComponentRegistry::Register<Pusher>("Pusher");
    ComponentRegistry::Register<Recruiter>("Recruiter");
    ComponentRegistry::Register<Rocket>("Rocket");
    ComponentRegistry::Register<TurretLocomotive>("TurretLocomotive");
    // From here on come the train's own components rather than wagon modules.
    ComponentRegistry::Register<WagonManager>("WagonManager");
    ComponentRegistry::Register<WagonCreator>("WagonCreator");
    ComponentRegistry::Register<BodyCreateManager>("BodyCreateManager");
    ComponentRegistry::Register<WagonMergingVFX>("WagonMergingVFX");
    ComponentRegistry::Register<ShieldEffect>("ShieldEffect");
    ComponentRegistry::Register<TrailsController>("TrailsController");
    ComponentRegistry::Register<Spline>("Spline");
    ComponentRegistry::Register<SplineController>("SplineController");
    ComponentRegistry::Register<CameraShakeManager>("CameraShakeManager");
    // Shield data is an asset and not a component, so it goes into the other registry.
    AssetRegistry::Register<ShieldData>("ShieldData");
}

}  // namespace petri
