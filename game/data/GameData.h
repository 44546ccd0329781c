#pragma once
#include <array>
#include <memory>
#include <string_view>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/LocomotiveType.h"
#include "game/core/UpgradeType.h"
#include "game/core/WagonType.h"
#include "game/data/CustomDictionary.h"
#include "game/data/GameSettings.h"

namespace petri {

using UpgradeLevelMap = CustomDictionary<UpgradeType, int>;
using LocomotiveUpgradeMap = CustomDictionary<LocomotiveType, std::shared_ptr<UpgradeLevelMap>>;

// All progress of a player. The stored form is Fields below, in this order; settings and the coin
// event are not stored.
class GameData {
public:
    std::optional<petri::GameSettings> GameSettings;
    Event<int> OnCoinChanged;

    bool IsTutorialStarted = false;
    int LevelNum = 0;
    int CurrentLocomotive = 0;
    int CurrentWave = 0;
    int WavesCount = 0;
    std::vector<WagonType> WagonTypes;
    std::vector<int> WagonLevels;
    int LevelCount = 0;
    int MainMenuReturns = 0;
    bool IsWagonChosen = false;
    // Absent until the locomotive popup creates it.
    std::optional<LocomotiveUpgradeMap> UpgradeLevels;

    // A stored text without these, or with one of the wrong kind, is not a progress record.
    static constexpr std::array<std::string_view, 1> kRequiredMembers = {"LevelNum"};

    int Money() const { return _money; }
    // Every change of the coins announces the new amount, even to the same value.
    void SetMoney(int money);

    // The settings, created with their defaults on first use.
    petri::GameSettings& Settings();

    template <class V>
    void Fields(V& v) {
        v("IsTutorialStarted", IsTutorialStarted);
        v("LevelNum", LevelNum);
        v("CurrentLocomotive", CurrentLocomotive);
        v("CurrentWave", CurrentWave);
        v("WavesCount", WavesCount);
        v("WagonTypes", WagonTypes);
        v("WagonLevels", WagonLevels);
        v("LevelCount", LevelCount);
        v("MainMenuReturns", MainMenuReturns);
        v("IsWagonChosen", IsWagonChosen);
        v("_money", _money);
        v("UpgradeLevels", UpgradeLevels);
    }

private:
    int _money = 0;
};

}  // namespace petri
