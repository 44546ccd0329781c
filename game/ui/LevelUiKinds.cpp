/*
 * Ties the component classes of the level interface to the names under which content asks for
 * them. It is one flat list of registrations that share nothing but the registry, and it has to
 * run before content using these names is loaded.
 */
#include "game/ui/LevelUiKinds.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/ui/CoinPanel.h"
#include "game/ui/FloatingText.h"
#include "game/ui/LevelUpPopup.h"
#include "game/ui/HintText.h"
#include "game/ui/LosePopup.h"
#include "game/ui/LvlUpUIButton.h"
#include "game/ui/MultiplierArrow.h"
#include "game/ui/PauseButton.h"
#include "game/ui/PausePopup.h"
#include "game/ui/ProgressIcons.h"
#include "game/ui/ReRollWidget.h"
#include "game/ui/RevivePopup.h"
#include "game/ui/RewardMultiplier.h"
#include "game/ui/TextPoolManager.h"
#include "game/ui/WavesPanel.h"
#include "game/ui/WavesProgress.h"
#include "game/ui/WinPopup.h"

namespace petri {

// A new interface component needs its header included above, since the template call uses the full
// class, and a line here before content can name it.
void RegisterLevelUiKinds() {
    // Every key here equals its class name, but it is a separate string: renaming a class leaves
    // the key as it was, while changing the key cuts off content that still uses the old one.
    ComponentRegistry::Register<ProgressIcons>("ProgressIcons");
    ComponentRegistry::Register<WavesProgress>("WavesProgress");
    ComponentRegistry::Register<WavesPanel>("WavesPanel");
    ComponentRegistry::Register<RevivePopup>("RevivePopup");
    ComponentRegistry::Register<WinPopup>("WinPopup");
    ComponentRegistry::Register<LosePopup>("LosePopup");
    ComponentRegistry::Register<PausePopup>("PausePopup");
    ComponentRegistry::Register<PauseButton>("PauseButton");
    ComponentRegistry::Register<HintText>("HintText");
    ComponentRegistry::Register<RewardMultiplier>("RewardMultiplier");
    ComponentRegistry::Register<MultiplierArrow>("MultiplierArrow");
    ComponentRegistry::Register<FloatingText>("FloatingText");
    ComponentRegistry::Register<TextPoolManager>("TextPoolManager");
    ComponentRegistry::Register<CoinPanel>("CoinPanel");
    ComponentRegistry::Register<LvlUpUIButton>("LvlUpUIButton");
    ComponentRegistry::Register<ReRollWidget>("ReRollWidget");
    ComponentRegistry::Register<LevelUpPopup>("LevelUpPopup");
}

}  // namespace petri
