/*
 * Registers the component classes of the train, its steering and its health bars, each under a
 * string that content uses to name it.
 */
#include "game/train/TrainKinds.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/train/HapticWagon.h"
#include "game/train/Locomotive.h"
#include "game/train/TrainController.h"
#include "game/train/TrainJoystick.h"
#include "game/train/TrainTap.h"
#include "game/train/TrainTapButton.h"
#include "game/train/Wagon.h"
#include "game/ui/HealthBar.h"
#include "game/ui/HealthBarTarget.h"
#include "game/ui/LocomotiveHealthBar.h"

namespace petri {

void RegisterTrainKinds() {
    // The string is spelled out apart from the class, so a class can be renamed freely, while a
    // changed string no longer matches content that carries the old one.
    ComponentRegistry::Register<Wagon>("Wagon");
    ComponentRegistry::Register<Locomotive>("Locomotive");
    ComponentRegistry::Register<TrainController>("TrainController");
    ComponentRegistry::Register<TrainJoystick>("TrainJoystick");
    ComponentRegistry::Register<TrainTap>("TrainTap");
    ComponentRegistry::Register<TrainTapButton>("TrainTapButton");
    ComponentRegistry::Register<HapticWagon>("HapticWagon");
    ComponentRegistry::Register<HealthBar>("HealthBar");
    ComponentRegistry::Register<HealthBarTarget>("HealthBarTarget");
    ComponentRegistry::Register<LocomotiveHealthBar>("LocomotiveHealthBar");
}

}  // namespace petri
