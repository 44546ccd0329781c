/*
 * Supplies one filled GameData and the exact JSON texts that a filled and a fresh record are
 * stored as, so tests can compare save files byte for byte. FullRecord and kFullRecordText state
 * the same facts twice and must change together, down to member order and the four-space indent.
 */
#pragma once
#include <memory>
#include <string>

#include "game/data/GameData.h"

namespace petri::test {

// A record with every stored member set, an upgrade map with one filled and one empty value slot.
inline GameData FullRecord() {
    GameData data;
    data.IsTutorialStarted = true;
    data.LevelNum = 4;
    data.CurrentLocomotive = 2;
    data.CurrentWave = 3;
    data.WavesCount = 5;
    // Enums are stored as plain numbers: these two become 1 and 9 in kFullRecordText.
    data.WagonTypes = {WagonType::Turret, WagonType::Bomber};
    data.WagonLevels = {2, 1};
    data.LevelCount = 7;
    data.MainMenuReturns = -1;
    data.IsWagonChosen = true;
    data.SetMoney(250);
    // The pair given to the constructor does not count as an entry. The stored inner map has count
    // 1, key 1 with value 2 for the added Speed, followed by two unused slots of 0.
    auto ram = std::make_shared<UpgradeLevelMap>(UpgradeType::Armor, 0);
    ram->Add(UpgradeType::Speed, 2);
    data.UpgradeLevels.emplace(LocomotiveType::Ram, nullptr);
    data.UpgradeLevels->Add(LocomotiveType::Ram, ram);
    // A null inner map is stored as an empty dictionary, the same text as the unused third slot,
    // so the outer map shows three values with a count of 2.
    data.UpgradeLevels->Add(LocomotiveType::Flash, nullptr);
    return data;
}

// The stored text of FullRecord.
inline const std::string kFullRecordText = R"({
    "IsTutorialStarted": true,
    "LevelNum": 4,
    "CurrentLocomotive": 2,
    "CurrentWave": 3,
    "WavesCount": 5,
    "WagonTypes": [
        1,
        9
    ],
    "WagonLevels": [
        2,
        1
    ],
    "LevelCount": 7,
    "MainMenuReturns": -1,
    "IsWagonChosen": true,
    "_money": 250,
    "UpgradeLevels": {
        "keys": [
            0,
            1,
            0
        ],
        "values": [
            {
                "keys": [
                    1,
                    0,
                    0
                ],
                "values": [
                    2,
                    0,
                    0
                ],
                "count": 1
            },
            {
                "keys": [],
                "values": [],
                "count": 0
            },
            {
                "keys": [],
                "values": [],
                "count": 0
            }
        ],
        "count": 2
    }
})";

// The stored text of a fresh record: the absent upgrade map is written as an empty dictionary.
inline const std::string kFreshRecordText = R"({
    "IsTutorialStarted": false,
    "LevelNum": 0,
    "CurrentLocomotive": 0,
    "CurrentWave": 0,
    "WavesCount": 0,
    "WagonTypes": [],
    "WagonLevels": [],
    "LevelCount": 0,
    "MainMenuReturns": 0,
    "IsWagonChosen": false,
    "_money": 0,
    "UpgradeLevels": {
        "keys": [],
        "values": [],
        "count": 0
    }
})";

}  // namespace petri::test
