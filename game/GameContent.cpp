/*
 * Runs the registration functions of the engine and of the game's areas in one fixed sequence, the
 * engine's first, behind a guard that lets a completed run happen only once.
 */
#include "game/GameContent.h"

#include "engine/EngineKinds.h"
#include "game/ads/AdsKinds.h"
#include "game/core/CoreKinds.h"
#include "game/data/DataKinds.h"
#include "game/enemies/EnemiesKinds.h"
#include "game/level/LevelKinds.h"
#include "game/level/injection/RegisterInjectionComponents.h"
#include "game/menu/MenuKinds.h"
#include "game/modules/ModuleKinds.h"
#include "game/pickups/PickupKinds.h"
#include "game/sound/SoundKinds.h"
#include "game/toolkit/behaviours/BehaviourKinds.h"
#include "game/toolkit/pool/RegisterPoolContent.h"
#include "game/toolkit/screen/ScreenKinds.h"
#include "game/toolkit/tween/RegisterTweenComponents.h"
#include "game/train/TrainKinds.h"
#include "game/ui/LevelUiKinds.h"

namespace petri {

void RegisterGameContent() {
    // The static is initialised by the first call and later calls skip the lambda, so callers such
    // as a fuzz target can call this for every input. If a registration throws, the static stays
    // uninitialised and the next call starts again from the top.
    static const bool registered = [] {
        RegisterEngineKinds();
        RegisterCoreKinds();
        RegisterLevelKinds();
        RegisterInjectionComponents();
        RegisterDataKinds();
        RegisterPoolContent();
        RegisterScreenKinds();
        RegisterTweenComponents();
        RegisterBehaviourKinds();
        RegisterTrainKinds();
        RegisterEnemiesKinds();
        RegisterModuleKinds();
        RegisterPickupKinds();
        RegisterLevelUiKinds();
        RegisterMenuKinds();
        RegisterAdsKinds();
        RegisterSoundKinds();
        return true;
    }();
    (void)registered;
}

}  // namespace petri
