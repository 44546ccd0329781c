#include "game/level/LevelKinds.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ComponentRegistry.h"
#include "game/level/CameraUnlockPoint.h"
#include "game/level/DataLocomotive.h"
#include "game/level/DataWagon.h"
#include "game/level/LevelDatabase.h"
#include "game/level/PoolDatabase.h"
#include "game/level/SceneController.h"
#include "game/level/TrainOverrider.h"
#include "game/level/TutorialIntro.h"
#include "game/level/TutorialSceneController.h"
#include "game/level/UnlockDatabase.h"
#include "game/level/UnlockableLocomotive.h"
#include "game/level/UnlockableWagons.h"
#include "game/level/WagonDatabase.h"
#include "game/level/WagonShopData.h"

namespace petri {

void RegisterLevelKinds() {
    AssetRegistry::Register<DataWagon>("DataWagon");
    AssetRegistry::Register<DataLocomotive>("DataLocomotive");
    AssetRegistry::Register<WagonDatabase>("WagonDatabase");
    AssetRegistry::Register<LevelDatabase>("LevelDatabase");
    AssetRegistry::Register<PoolDatabase>("PoolDatabase");
    AssetRegistry::Register<WagonShopData>("WagonShopData");
    AssetRegistry::Register<UnlockDatabase>("UnlockDatabase");
    AssetRegistry::Register<UnlockableLocomotive>("UnlockableLocomotive");
    AssetRegistry::Register<UnlockableWagons>("UnlockableWagons");
    ComponentRegistry::Register<TrainOverrider>("TrainOverrider");
    ComponentRegistry::Register<CameraUnlockPoint>("CameraUnlockPoint");
    ComponentRegistry::Register<SceneController>("SceneController");
    ComponentRegistry::Register<TutorialSceneController>("TutorialSceneController");
    ComponentRegistry::Register<TutorialIntro>("TutorialIntro");
}

}  // namespace petri
