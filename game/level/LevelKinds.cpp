/*
 * Ties the level components to the names the component registry finds them by, so a name changed
 * here must change in the content that uses it too.
 */
#include "game/level/LevelKinds.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/level/SceneController.h"
#include "game/level/TrainOverrider.h"
#include "game/level/TutorialIntro.h"
#include "game/level/TutorialSceneController.h"

namespace petri {

void RegisterLevelKinds() {
    ComponentRegistry::Register<TrainOverrider>("TrainOverrider");
    ComponentRegistry::Register<SceneController>("SceneController");
    ComponentRegistry::Register<TutorialSceneController>("TutorialSceneController");
    ComponentRegistry::Register<TutorialIntro>("TutorialIntro");
}

}  // namespace petri
