/*
 * Stores the coins before announcing them, so a listener reading Money() sees the new amount, and
 * creates the settings on first request.
 */
#include "game/data/GameData.h"

namespace petri {

void GameData::SetMoney(int money) {
    _money = money;
    OnCoinChanged.Invoke(money);
}

petri::GameSettings& GameData::Settings() {
    if (!GameSettings) GameSettings.emplace();
    return *GameSettings;
}

}  // namespace petri
