/*
 * Enters the menu's component classes in the component registry, each under a string equal to its
 * class name. The registry is searched by that string, so changing one here means the class is no
 * longer found under the old name. A new menu component needs its own entry before it can be
 * looked up.
 */
#include "game/menu/MenuKinds.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/menu/CameraUnlockPoint.h"
#include "game/menu/LocomotiveVisualizer.h"
#include "game/menu/MetaManager.h"
#include "game/menu/SelectLocomotivePopup.h"
#include "game/menu/SwipeController.h"
#include "game/menu/UnlockPopup.h"
#include "game/menu/UpgradeAdCard.h"
#include "game/menu/UpgradeCard.h"
#include "game/menu/UpgradeCardsPanel.h"

namespace petri {

void RegisterMenuKinds() {
    ComponentRegistry::Register<SwipeController>("SwipeController");
    ComponentRegistry::Register<LocomotiveVisualizer>("LocomotiveVisualizer");
    ComponentRegistry::Register<UpgradeCard>("UpgradeCard");
    ComponentRegistry::Register<UpgradeCardsPanel>("UpgradeCardsPanel");
    ComponentRegistry::Register<UpgradeAdCard>("UpgradeAdCard");
    ComponentRegistry::Register<SelectLocomotivePopup>("SelectLocomotivePopup");
    ComponentRegistry::Register<MetaManager>("MetaManager");
    ComponentRegistry::Register<UnlockPopup>("UnlockPopup");
    ComponentRegistry::Register<CameraUnlockPoint>("CameraUnlockPoint");
}

}  // namespace petri
