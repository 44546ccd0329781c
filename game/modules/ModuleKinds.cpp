#include "game/modules/ModuleKinds.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ComponentRegistry.h"
#include "game/modules/Bullet.h"
#include "game/modules/RangedWeapon.h"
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
    ComponentRegistry::Register<TurretLocomotive>("TurretLocomotive");
    ComponentRegistry::Register<WagonManager>("WagonManager");
    ComponentRegistry::Register<WagonCreator>("WagonCreator");
    ComponentRegistry::Register<BodyCreateManager>("BodyCreateManager");
    ComponentRegistry::Register<WagonMergingVFX>("WagonMergingVFX");
    ComponentRegistry::Register<ShieldEffect>("ShieldEffect");
    ComponentRegistry::Register<TrailsController>("TrailsController");
    ComponentRegistry::Register<Spline>("Spline");
    ComponentRegistry::Register<SplineController>("SplineController");
    ComponentRegistry::Register<CameraShakeManager>("CameraShakeManager");
    AssetRegistry::Register<ShieldData>("ShieldData");
}

}  // namespace petri
