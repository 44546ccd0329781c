/*
 * Tests the progress record and its JSON form: what is announced when money is set, what is
 * written, and how tolerant the reader is. Most tests go through ReadText, which parses a text,
 * fills a fresh GameData and can hand back the names of members the reader skipped. Written
 * records are compared as text, which also fixes the order of their members. The last test covers
 * the static LocalStorage, which has to be reset around its use.
 */
#include "game/data/GameData.h"

#include <gtest/gtest.h>

#include <vector>

#include "SampleRecords.h"
#include "game/data/JsonRecordReader.h"
#include "game/data/JsonRecordWriter.h"
#include "game/data/LocalStorage.h"

namespace petri {
namespace {

using Json = nlohmann::ordered_json;

// Members that are absent or skipped keep the values of a new GameData. The skipped names are
// handed over only when the caller passes a list; otherwise they are dropped.
GameData ReadText(const std::string& text, std::vector<std::string>* skipped = nullptr) {
    GameData data;
    auto ignored = JsonRecordReader::Read(Json::parse(text), data);
    if (skipped) *skipped = std::move(ignored);
    return data;
}

// SetMoney does not compare amounts, so the second 30 is announced as well.
TEST(GameDataTest, SettingMoneyAnnouncesTheNewAmountEvenWhenUnchanged) {
    GameData data;
    std::vector<int> announced;
    data.OnCoinChanged.Add([&](int amount) { announced.push_back(amount); });
    data.SetMoney(30);
    data.SetMoney(30);
    data.SetMoney(0);
    EXPECT_EQ(data.Money(), 0);
    EXPECT_EQ(announced, (std::vector<int>{30, 30, 0}));
}

TEST(GameDataTest, SettingsAreCreatedOnFirstUseWithHapticsOnAndAreNotStored) {
    GameData data;
    // Checked before the first call to Settings(), because that call creates the settings and so
    // changes what has_value() returns.
    EXPECT_FALSE(data.GameSettings.has_value());
    EXPECT_TRUE(data.Settings().Haptic);
    data.Settings().Haptic = false;
    // Writes and reads the record as a restart would. The changed Haptic is not carried over,
    // since the settings are no part of the stored form.
    const GameData restarted = ReadText(JsonRecordWriter::Write(data).dump(4));
    EXPECT_FALSE(restarted.GameSettings.has_value());
    EXPECT_FALSE(JsonRecordWriter::Write(data).contains("GameSettings"));
}

TEST(GameDataTest, TheStoredFormHasTheMembersInDeclarationOrder) {
    // The ordered JSON type keeps members in the order they were written, so moving a member
    // changes this text and fails the test.
    EXPECT_EQ(JsonRecordWriter::Write(test::FullRecord()).dump(4), test::kFullRecordText);
    EXPECT_EQ(JsonRecordWriter::Write(GameData()).dump(4), test::kFreshRecordText);
}

TEST(GameDataTest, ReadingTheStoredFormGivesTheRecordBack) {
    const GameData data = ReadText(test::kFullRecordText);
    EXPECT_TRUE(data.IsTutorialStarted);
    EXPECT_EQ(data.LevelNum, 4);
    EXPECT_EQ(data.CurrentLocomotive, 2);
    EXPECT_EQ(data.WagonTypes, (std::vector<WagonType>{WagonType::Turret, WagonType::Bomber}));
    EXPECT_EQ(data.WagonLevels, (std::vector<int>{2, 1}));
    EXPECT_EQ(data.MainMenuReturns, -1);
    EXPECT_EQ(data.Money(), 250);
    ASSERT_TRUE(data.UpgradeLevels.has_value());
    EXPECT_EQ(data.UpgradeLevels->Count(), 2);
    // Get returns a shared pointer to the inner dictionary, which may be null, so it is checked
    // before use.
    const auto ram = data.UpgradeLevels->Get(LocomotiveType::Ram);
    ASSERT_NE(ram, nullptr);
    EXPECT_EQ(ram->Get(UpgradeType::Speed), 2);
    // The empty value slot reads back as an empty dictionary, not as none.
    const auto flash = data.UpgradeLevels->Get(LocomotiveType::Flash);
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->Count(), 0);
    EXPECT_TRUE(flash->Keys().empty());
    // Writing the record again must give the same text, which also covers the members not checked
    // one by one above.
    EXPECT_EQ(JsonRecordWriter::Write(data).dump(4), test::kFullRecordText);
}

TEST(GameDataTest, AbsentMembersKeepTheirDefaultsAndOthersAreIgnored) {
    const GameData data = ReadText(R"({"LevelNum": 2, "Unknown": [1, 2], "Nested": {"a": 1}})");
    EXPECT_EQ(data.LevelNum, 2);
    EXPECT_EQ(data.Money(), 0);
    EXPECT_TRUE(data.WagonTypes.empty());
    EXPECT_FALSE(data.UpgradeLevels.has_value());
}

TEST(GameDataTest, AnEmptyUpgradeObjectGivesAnEmptyMapThatGrowsOneSlotAtATime) {
    GameData data = ReadText(R"({"UpgradeLevels": {"keys": [], "values": [], "count": 0}})");
    ASSERT_TRUE(data.UpgradeLevels.has_value());
    EXPECT_EQ(data.UpgradeLevels->Count(), 0);
    // A null value is accepted as an entry. The single slot afterwards shows that the map was not
    // built with the usual ten slots.
    data.UpgradeLevels->Add(LocomotiveType::Flash, nullptr);
    EXPECT_EQ(data.UpgradeLevels->Keys().size(), 1u);
}

TEST(GameDataTest, AMemberOfTheWrongShapeKeepsItsDefaultAndIsReported) {
    std::vector<std::string> skipped;
    // Each bad member fails in its own way: text for a number, a list with one bad element, a
    // number for a bool, and 4294967296, which does not fit in a 32-bit int. CurrentWave sits
    // between them to show that reading goes on after a failure.
    const GameData data = ReadText(
        R"({"LevelNum": "four", "CurrentWave": 2, "WagonTypes": [1, "x"], "IsWagonChosen": 1,
            "_money": 4294967296, "UpgradeLevels": {"keys": [0], "values": [7], "count": 1}})",
        &skipped);
    EXPECT_EQ(data.LevelNum, 0);
    EXPECT_EQ(data.CurrentWave, 2);
    // One bad element drops the whole list; the valid 1 is not kept.
    EXPECT_TRUE(data.WagonTypes.empty());
    EXPECT_FALSE(data.IsWagonChosen);
    EXPECT_EQ(data.Money(), 0);
    // The map itself reads; its values slot had numbers where dictionaries belong.
    ASSERT_TRUE(data.UpgradeLevels.has_value());
    // The bad value is dropped, but its slot stays, so keys and values remain parallel. The report
    // names the inner path "UpgradeLevels/values" because only that part was skipped.
    EXPECT_EQ(data.UpgradeLevels->Values().size(), 1u);
    EXPECT_EQ(skipped,
              (std::vector<std::string>{"LevelNum", "WagonTypes", "IsWagonChosen", "_money", "UpgradeLevels/values"}));
}

TEST(GameDataTest, AStoredCountOutsideTheSlotsIsBroughtWithinThem) {
    // The count of 9 is cut to the two slots the keys provide, and the empty value list is padded
    // to two, so Flash has an entry whose value is null.
    const GameData data = ReadText(R"({"UpgradeLevels": {"keys": [0, 1], "values": [], "count": 9}})");
    ASSERT_TRUE(data.UpgradeLevels.has_value());
    EXPECT_EQ(data.UpgradeLevels->Count(), 2);
    EXPECT_EQ(data.UpgradeLevels->Values().size(), 2u);
    EXPECT_EQ(data.UpgradeLevels->Get(LocomotiveType::Flash), nullptr);
}

TEST(GameDataTest, LocalStorageStartsEmptyAndResetsForTests) {
    // The storage is static and outlives a test, so it is cleared first in case an earlier test
    // left something in it, and again at the end.
    LocalStorage::ResetForTests();
    EXPECT_EQ(LocalStorage::GameData(), nullptr);
    LocalStorage::SetGameData(std::make_shared<GameData>());
    LocalStorage::SetLocalMoney(12);
    EXPECT_NE(LocalStorage::GameData(), nullptr);
    EXPECT_EQ(LocalStorage::LocalMoney(), 12);
    LocalStorage::ResetForTests();
    EXPECT_EQ(LocalStorage::GameData(), nullptr);
    EXPECT_EQ(LocalStorage::LocalMoney(), 0);
}

}  // namespace
}  // namespace petri
