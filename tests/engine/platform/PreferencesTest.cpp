/*
 * Checks typed settings stored as one JSON object in preferences.json inside the current data
 * folder. ScratchFolder makes its own folder the data folder, so each test starts without stored
 * values, and switching folders switches the set of values. Changes reach the file without a
 * separate save call, which is why the tests can read it straight afterwards.
 */
#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/ScratchFolder.h"

namespace petri {
namespace {

TEST(PreferencesTest, ValuesPersistInTheDataFolderFile) {
    test::ScratchFolder folder;
    Preferences::SetInt("volume", 7);
    Preferences::SetFloat("sensitivity", 0.5f);
    Preferences::SetString("name", "Ada");
    const auto stored = nlohmann::json::parse(*AtomicFile::Read(folder.Path() / "preferences.json"));
    // Parsed values are compared rather than text, so key order and spacing do not matter.
    EXPECT_EQ(stored, nlohmann::json::parse(R"({"volume": 7, "sensitivity": 0.5, "name": "Ada"})"));
    {
        // Another folder, then back: the values come from the file again.
        test::ScratchFolder other;
        EXPECT_FALSE(Preferences::HasKey("volume"));
    }
    // The inner scratch folder cleared the data folder when it ended instead of going back to the
    // outer one, so the outer one is chosen again here.
    DataFolder::Set(folder.Path());
    EXPECT_EQ(Preferences::GetInt("volume", 0), 7);
    EXPECT_EQ(Preferences::GetFloat("sensitivity", 0), 0.5f);
    EXPECT_EQ(Preferences::GetString("name", ""), "Ada");
}

TEST(PreferencesTest, AValueReadsOnlyAsTheKindItWasStoredAs) {
    test::ScratchFolder folder;
    Preferences::SetInt("i", 3);
    Preferences::SetFloat("f", 2.0f);
    Preferences::SetString("s", "3");
    EXPECT_EQ(Preferences::GetFloat("i", -1), -1);
    EXPECT_EQ(Preferences::GetString("i", "d"), "d");
    // 2.0 is a whole number, yet it was stored as a float and is not converted; nor is the string
    // "3" parsed as a number below.
    EXPECT_EQ(Preferences::GetInt("f", -1), -1);
    EXPECT_EQ(Preferences::GetInt("s", -1), -1);
    EXPECT_EQ(Preferences::GetInt("missing", 42), 42);
}

TEST(PreferencesTest, DeleteKeyRemovesTheValueFromTheFile) {
    test::ScratchFolder folder;
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    Preferences::DeleteKey("a");
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_TRUE(Preferences::HasKey("b"));
    const auto stored = nlohmann::json::parse(*AtomicFile::Read(Preferences::FilePath()));
    EXPECT_FALSE(stored.contains("a"));
}

TEST(PreferencesTest, ADamagedFileGivesEmptyPreferencesAndOneLogLine) {
    test::ScratchFolder folder;
    // The closing brace is missing, so the text does not parse and even the readable volume is not
    // used. The later SetInt shows that the damage does not block new values.
    std::ofstream(folder.Path() / "preferences.json") << "{\"volume\": 7";
    LogCapture log;
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
    EXPECT_EQ(log.Count("preferences file"), 1u);
    Preferences::SetInt("volume", 8);
    EXPECT_EQ(Preferences::GetInt("volume", -1), 8);
}

TEST(PreferencesTest, AnIntTooLargeForAnIntReadsAsTheDefault) {
    test::ScratchFolder folder;
    // The first number is 2^32, which would become 0 if cut to 32 bits. The second is 2^64 - 1,
    // too large even for a signed 64-bit integer.
    std::ofstream(folder.Path() / "preferences.json") << R"({"big": 4294967296, "huge": 18446744073709551615})";
    EXPECT_EQ(Preferences::GetInt("big", -1), -1);
    EXPECT_EQ(Preferences::GetInt("huge", -1), -1);
}

}  // namespace
}  // namespace petri
