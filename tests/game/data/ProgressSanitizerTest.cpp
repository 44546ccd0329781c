/*
 * Checks that a progress record with impossible values is brought within the limits of the game's
 * content, with one log line for each correction. The parameterized test lays hostile members over
 * a good record, reads it, applies the sanitizer and looks at the result in its written JSON form.
 * Further tests show that a good record stays unchanged and silent, and that loading through
 * LocalStorage applies the same limits. The last test covers Counter, whose maximum is also the
 * upper limit for levels and money.
 */
#include "game/data/ProgressSanitizer.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/ScratchFolder.h"
#include "game/data/Counter.h"
#include "game/data/JsonRecordReader.h"
#include "game/data/JsonRecordWriter.h"
#include "game/data/LocalStorage.h"
#include "game/data/Storage.h"

#include "tests/support/CaseName.h"

namespace petri {
namespace {

using Json = nlohmann::ordered_json;

// Two locomotives with content (Gatling has none), two wagon kinds of three levels, four waves.
ProgressLimits Limits() {
    ProgressLimits limits;
    // Gives the highest level for each upgrade. Gatling is left out on purpose of the cases below,
    // where locomotive 2 is refused although the enumeration has it.
    limits.upgradeLevels[LocomotiveType::Ram] = {{UpgradeType::Armor, 5}, {UpgradeType::Speed, 4}};
    limits.upgradeLevels[LocomotiveType::Flash] = {{UpgradeType::Armor, 4}};
    limits.wagonLevels = {{WagonType::Turret, 3}, {WagonType::Shotgun, 3}};
    // Four waves allow a CurrentWave of 0 to 4, but a WavesCount of at most 3, because that member
    // holds the index of the last wave.
    limits.maxWaves = 4;
    return limits;
}

// A record every member of which is within Limits().
Json GoodRecord() {
    // Several values sit at or near a limit, such as the Flash Armor level of 4. The Ram
    // dictionary has three slots and a count of 2, so its last slot is a spare one.
    return Json::parse(R"({
        "IsTutorialStarted": true, "LevelNum": 2, "CurrentLocomotive": 1, "CurrentWave": 1, "WavesCount": 3,
        "WagonTypes": [1, 2], "WagonLevels": [2, 1], "LevelCount": 0, "MainMenuReturns": 3,
        "IsWagonChosen": true, "_money": 120,
        "UpgradeLevels": {"keys": [0, 1], "count": 2, "values": [
            {"keys": [0, 1, 0], "values": [2, 1, 0], "count": 2},
            {"keys": [0], "values": [4], "count": 1}]}})");
}

// The list of skipped members is not looked at, so a misspelt or misshapen member in a case would
// silently keep its default.
GameData Read(const Json& json) {
    GameData record;
    JsonRecordReader::Read(json, record);
    return record;
}

// Returns the whole UpgradeLevels object with three levels replaced. Cases need it whole because a
// merge patch replaces arrays entirely and cannot reach a single element inside one.
Json Upgrades(int ramArmor, int ramSpeed, int flashArmor) {
    Json upgrades = GoodRecord()["UpgradeLevels"];
    upgrades["values"][0]["values"][0] = ramArmor;
    upgrades["values"][0]["values"][1] = ramSpeed;
    upgrades["values"][1]["values"][0] = flashArmor;
    return upgrades;
}

// The pointer is a JSON pointer into the record as written after the correction, so
// "/UpgradeLevels/values/0/values/1" is the Speed level of Ram.
struct HostileCase {
    std::string name;
    Json hostile;          // members laid over the good record
    std::string pointer;   // where the result is read
    Json expected;
    std::string logged;    // the one log line, from the member's name on
};

class ProgressSanitizerTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(ProgressSanitizerTest, TheValueIsBroughtIntoRangeWithOneLogLine) {
    const HostileCase& c = GetParam();
    Json json = GoodRecord();
    // Members that the patch does not name keep their good values, so any log line must come from
    // the hostile ones.
    json.merge_patch(c.hostile);
    GameData record = Read(json);
    // Capturing starts after the record is read, so the single expected line can only come from
    // Apply.
    LogCapture log;
    ProgressSanitizer::Apply(record, Limits());
    EXPECT_EQ(JsonRecordWriter::Write(record).at(Json::json_pointer(c.pointer)), c.expected) << c.hostile.dump();
    ASSERT_EQ(log.Lines().size(), 1u) << c.hostile.dump();
    EXPECT_EQ(log.Lines().front().text, "The progress record's " + c.logged);
}

// Used for both the wagon types and the wagon levels, so the lists have equal length and the
// excess length is the only thing to correct and log.
const std::vector<int> kLongTrain(500, 1);

// Most numbers go to the nearest limit: LevelNum -3 becomes 0, and INT_MAX becomes 1000000000. An
// unusable locomotive becomes 0 instead, so 99 does not turn into the last valid one. Wagon levels
// start at 1, and a missing level is filled in as 1. A wagon of unknown kind is removed together
// with its level: types {0, 2} with levels {1, 3} leave the levels {3}. A train that is too long
// keeps its first 32 wagons.
INSTANTIATE_TEST_SUITE_P(
    Members, ProgressSanitizerTest,
    ::testing::Values(
        HostileCase{"LocomotiveMinusOne", {{"CurrentLocomotive", -1}}, "/CurrentLocomotive", 0,
                    "CurrentLocomotive -1 is out of range; using 0."},
        HostileCase{"LocomotiveIntMin", {{"CurrentLocomotive", INT_MIN}}, "/CurrentLocomotive", 0,
                    "CurrentLocomotive -2147483648 is out of range; using 0."},
        HostileCase{"LocomotiveBeyondTheEnumeration", {{"CurrentLocomotive", 99}}, "/CurrentLocomotive", 0,
                    "CurrentLocomotive 99 is out of range; using 0."},
        HostileCase{"LocomotiveWithoutContent", {{"CurrentLocomotive", 2}}, "/CurrentLocomotive", 0,
                    "CurrentLocomotive 2 is out of range; using 0."},
        HostileCase{"LevelNegative", {{"LevelNum", -3}}, "/LevelNum", 0, "LevelNum -3 is out of range; using 0."},
        HostileCase{"LevelNearIntMax", {{"LevelNum", INT_MAX}}, "/LevelNum", Counter::kMax,
                    "LevelNum 2147483647 is out of range; using 1000000000."},
        HostileCase{"MoneyNearIntMax", {{"_money", INT_MAX - 1}}, "/_money", Counter::kMax,
                    "_money 2147483646 is out of range; using 1000000000."},
        HostileCase{"MoneyNegative", {{"_money", -5}}, "/_money", 0, "_money -5 is out of range; using 0."},
        HostileCase{"LevelCountNearIntMax", {{"LevelCount", INT_MAX}}, "/LevelCount", Counter::kMax,
                    "LevelCount 2147483647 is out of range; using 1000000000."},
        HostileCase{"MenuReturnsBelowTheFirstStart", {{"MainMenuReturns", -7}}, "/MainMenuReturns", -1,
                    "MainMenuReturns -7 is out of range; using -1."},
        HostileCase{"WaveNearIntMax", {{"CurrentWave", INT_MAX}}, "/CurrentWave", 4,
                    "CurrentWave 2147483647 is out of range; using 4."},
        HostileCase{"WaveNegative", {{"CurrentWave", -1}}, "/CurrentWave", 0, "CurrentWave -1 is out of range; using 0."},
        HostileCase{"LastWaveIndexBeyondTheLongestLevel", {{"WavesCount", 50}}, "/WavesCount", 3,
                    "WavesCount 50 is out of range; using 3."},
        HostileCase{"UpgradeMinusOne", {{"UpgradeLevels", Upgrades(-1, 1, 4)}}, "/UpgradeLevels/values/0/values/0", 0,
                    "UpgradeLevels[Ram][Armor] -1 is out of range; using 0."},
        HostileCase{"UpgradeBeyondItsPrices", {{"UpgradeLevels", Upgrades(2, 9, 4)}}, "/UpgradeLevels/values/0/values/1",
                    4, "UpgradeLevels[Ram][Speed] 9 is out of range; using 4."},
        HostileCase{"UpgradeOfASecondLocomotive", {{"UpgradeLevels", Upgrades(2, 1, INT_MAX)}},
                    "/UpgradeLevels/values/1/values/0", 4, "UpgradeLevels[Flash][Armor] 2147483647 is out of range; using 4."},
        HostileCase{"FiveHundredWagons", {{"WagonTypes", kLongTrain}, {"WagonLevels", kLongTrain}}, "/WagonTypes",
                    std::vector<int>(ProgressLimits::kMaxTrainLength, 1),
                    "WagonTypes 500 wagons is out of range; using the first 32."},
        HostileCase{"WagonOfNoKind", {{"WagonTypes", {1, 99}}, {"WagonLevels", {2, 1}}}, "/WagonTypes", {1},
                    "WagonTypes[1] 99 is out of range; using no wagon."},
        HostileCase{"WagonOfKindNone", {{"WagonTypes", {0, 2}}, {"WagonLevels", {1, 3}}}, "/WagonLevels", {3},
                    "WagonTypes[0] 0 is out of range; using no wagon."},
        HostileCase{"WagonLevelZero", {{"WagonLevels", {0, 1}}}, "/WagonLevels", {1, 1},
                    "WagonLevels[0] 0 is out of range; using 1."},
        HostileCase{"WagonLevelBeyondItsKind", {{"WagonLevels", {2, 7}}}, "/WagonLevels", {2, 3},
                    "WagonLevels[1] 7 is out of range; using 3."},
        HostileCase{"FewerLevelsThanWagons", {{"WagonLevels", {2}}}, "/WagonLevels", {2, 1},
                    "WagonLevels 1 levels is out of range; using 2, one per wagon."}),
    test::CaseName());

TEST(ProgressSanitizerGoodRecordTest, ARecordWithinTheLimitsIsLeftAsItIsWithoutALogLine) {
    GameData record = Read(GoodRecord());
    LogCapture log;
    ProgressSanitizer::Apply(record, Limits());
    // The expected side goes through the same reading and writing, so only a change made by Apply
    // can cause a difference.
    EXPECT_EQ(JsonRecordWriter::Write(record), JsonRecordWriter::Write(Read(GoodRecord())));
    EXPECT_TRUE(log.Lines().empty());
}

// The last wave done and the win still to come is a state a save can hold.
TEST(ProgressSanitizerGoodRecordTest, AWaveEqualToTheWaveCountIsKept) {
    Json json = GoodRecord();
    // Equal to maxWaves and one above the record's WavesCount of 3, the index of the last wave.
    json["CurrentWave"] = 4;
    GameData record = Read(json);
    ProgressSanitizer::Apply(record, Limits());
    EXPECT_EQ(record.CurrentWave, 4);
}

TEST(ProgressSanitizerLoadTest, TheRecordReadForTheGameIsBroughtIntoTheContentsRange) {
    LocalStorage::ResetForTests();
    // Declared before the save path is asked for, so that the file written below belongs to this
    // test's folder.
    test::ScratchFolder folder;
    Json json = GoodRecord();
    json["CurrentLocomotive"] = -1;
    json["UpgradeLevels"] = Upgrades(-1, 1, 4);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before EnsureLoaded reads it.
    std::ofstream(Storage::DefaultSavePath()) << json.dump(4);
    // The limits must be set before EnsureLoaded, which applies them to the record as it loads.
    LocalStorage::SetLimits(Limits());
    LogCapture log;
    LocalStorage::EnsureLoaded();
    ASSERT_NE(LocalStorage::GameData(), nullptr);
    EXPECT_EQ(LocalStorage::GameData()->CurrentLocomotive, 0);
    EXPECT_EQ(LocalStorage::GameData()->UpgradeLevels->Get(LocomotiveType::Ram)->Get(UpgradeType::Armor), 0);
    // Two members were spoilt, the locomotive and the Armor level of Ram, and each gives one line.
    EXPECT_EQ(log.Lines().size(), 2u);
    LocalStorage::ResetForTests();
}

// Results are held between 0 and Counter::kMax. Adding INT_MAX to itself or multiplying 1000000000
// by 5 would not fit in an int, yet both give the maximum, and 10 - 25 gives 0 and not -15.
TEST(CounterTest, AdditionsAndProductsStopAtTheLimitsInsteadOfOverflowing) {
    EXPECT_EQ(Counter::Add(5, 3), 8);
    EXPECT_EQ(Counter::Add(Counter::kMax, 1), Counter::kMax);
    EXPECT_EQ(Counter::Add(INT_MAX, INT_MAX), Counter::kMax);
    EXPECT_EQ(Counter::Add(10, -25), 0);
    EXPECT_EQ(Counter::Multiply(Counter::kMax, 5), Counter::kMax);
    EXPECT_EQ(Counter::Multiply(40, 3), 120);
}

}  // namespace
}  // namespace petri
