/*
 * Exercises Storage on real files in a scratch folder: file names, the JSON and binary formats,
 * backups, recovery from damage and the key-value calls. Most tests save a record or write raw
 * text, load it again and compare both the record and the captured log. A file that cannot be read
 * as a record gives way to its backup, and without a usable backup to a fresh record, with a log
 * line either way. A null result from Load marks a refused request, namely a bad name or an
 * unknown format.
 */
#include "game/data/Storage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "SampleRecords.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/ScratchFolder.h"
#include "game/data/GameData.h"

#include "tests/support/CaseName.h"

namespace petri {
namespace {

class StorageTest : public ::testing::Test {
protected:
    test::ScratchFolder folder;
    // Its initializer reads folder, so it must be declared after it.
    std::filesystem::path file = folder.Path() / "data.gd";

    // Writes past Storage on purpose: the text replaces the file while the backup stays as the
    // last save left it.
    void WriteRaw(const std::filesystem::path& path, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next call reads it. Binary mode keeps the bytes unchanged on platforms that
        // translate line ends.
        std::ofstream(path, std::ios::binary) << text;
    }
    // The marker text keeps an absent file distinct from an empty one and makes a failed
    // comparison readable.
    std::string Text(const std::filesystem::path& path) { return AtomicFile::Read(path).value_or("<missing>"); }
};

TEST_F(StorageTest, TheDefaultFileIsDataGdAndANameGetsTheGdEnding) {
    EXPECT_EQ(Storage::DefaultSavePath(), file);
    EXPECT_EQ(Storage::PathOf(""), file);
    EXPECT_EQ(Storage::PathOf("slot2"), folder.Path() / "slot2.gd");
    ASSERT_TRUE(Storage::Save(GameData(), "slot2"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "slot2.gd"));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(StorageTest, AFullRecordRoundTripsThroughTheFileByteForByte) {
    ASSERT_TRUE(Storage::Save(test::FullRecord()));
    EXPECT_EQ(Text(file), test::kFullRecordText);
    const auto loaded = Storage::Load<GameData>(SaveFormat::JSON);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Money(), 250);
    // Saving the loaded record again compares all stored members at once, so a value lost while
    // loading shows up as a changed byte.
    ASSERT_TRUE(Storage::Save(*loaded));
    EXPECT_EQ(Text(file), test::kFullRecordText);
}

TEST_F(StorageTest, TheSaveFolderIsCreatedOnFirstWrite) {
    // Two folder levels are missing, so creating just the last one would not be enough.
    const auto nested = folder.Path() / "not" / "yet";
    DataFolder::Set(nested);
    ASSERT_TRUE(Storage::Save(GameData()));
    EXPECT_EQ(Text(nested / "data.gd"), test::kFreshRecordText);
}

TEST_F(StorageTest, WithoutAFileLoadGivesAFreshRecordAndWritesNothing) {
    LogCapture log;
    const auto loaded = Storage::Load<GameData>(SaveFormat::JSON);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->LevelNum, 0);
    EXPECT_FALSE(std::filesystem::exists(file));
    // A missing file is the normal first start and not damage, so nothing is logged.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StorageTest, NamesThatCouldLeaveTheDataFolderAreRefused) {
    // The last name holds a null byte in its middle. The length 3 is needed to keep it, since a
    // plain literal would end after the "a".
    const std::vector<std::string> names = {"../escape", "..", "a/b", "/etc/passwd", "a\\b", std::string("a\0b", 3)};
    for (const std::string& name : names) {
        LogCapture log;
        EXPECT_FALSE(Storage::Save(GameData(), name)) << name;
        EXPECT_EQ(Storage::Load<GameData>(name, SaveFormat::JSON), nullptr) << name;
        // One line comes from Save and one from Load; the capture is made anew for each name, so
        // the count does not add up over the loop.
        EXPECT_EQ(log.Count("[Storage] refused the file name"), 2u) << name;
    }
    // An empty folder also rules out a leftover temporary or backup file from a refused save.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "escape.gd"));
}

TEST_F(StorageTest, EverySaveKeepsThePreviousFileAsTheBackup) {
    GameData data;
    data.LevelNum = 1;
    Storage::Save(data);
    data.LevelNum = 2;
    Storage::Save(data);
    EXPECT_EQ(Storage::Load<GameData>(SaveFormat::JSON)->LevelNum, 2);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "data.gd.tmp"));
    // The comma in the searched text ends the number, so a level such as 10 would not match.
    EXPECT_NE(Text(AtomicFile::BackupPath(file)).find("\"LevelNum\": 1,"), std::string::npos);
}

TEST_F(StorageTest, ADamagedFileIsRecoveredFromTheBackupWithOneLogLine) {
    GameData data;
    data.LevelNum = 6;
    Storage::Save(data);
    data.LevelNum = 7;
    Storage::Save(data);  // the backup now holds LevelNum 6
    const std::string whole = Text(file);
    // The garbage starts with a null byte, so its length is given: 3 bytes, then " garbage " with
    // 9, then 1 make 13. Without it the string would be empty and repeat the next case.
    const std::vector<std::pair<std::string, std::string>> damages = {
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"garbage", std::string("\x00\x17\xff garbage \x01", 13)},
        {"empty", ""},
        {"not a record", "[1, 2, 3]"},
        {"a number beyond a double", R"({"LevelNum": 1e999})"},
    };
    // All rounds share the one backup, so each also relies on the load before it having left that
    // backup at level 6.
    for (const auto& [what, damaged] : damages) {
        WriteRaw(file, damaged);
        LogCapture log;
        const auto loaded = Storage::Load<GameData>(SaveFormat::JSON);
        ASSERT_NE(loaded, nullptr) << what;
        EXPECT_EQ(loaded->LevelNum, 6) << what;
        ASSERT_EQ(log.Lines().size(), 1u) << what;
        EXPECT_TRUE(log.Contains("recovered it from the backup")) << what;
        EXPECT_EQ(log.Lines().front().level, LogLevel::Error) << what;
    }
}

TEST_F(StorageTest, ADamagedFileWithoutABackupGivesAFreshRecordWithOneLogLine) {
    // The first text is cut off, while the other two are valid JSON but not objects. Nothing is
    // saved in this test, so no backup exists in any round.
    for (const std::string damaged : {"{\"LevelNum\": 5, \"_mon", "42", "null"}) {
        WriteRaw(file, damaged);
        LogCapture log;
        const auto loaded = Storage::Load<GameData>(SaveFormat::JSON);
        ASSERT_NE(loaded, nullptr) << damaged;
        EXPECT_EQ(loaded->LevelNum, 0) << damaged;
        ASSERT_EQ(log.Lines().size(), 1u) << damaged;
        EXPECT_TRUE(log.Contains("no usable backup; starting afresh")) << damaged;
    }
}

// A text that parses but lacks the level, or holds it as something other than an int, is no
// progress record: it is damaged like any unreadable file.
struct ShapeCase {
    std::string name;
    std::string text;
    std::string why;  // what the log line gives as the damage
};

// Builds on the StorageTest fixture, so each shape starts in its own scratch folder with no
// earlier file or backup.
class DamagedShapeTest : public StorageTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(DamagedShapeTest, WithAGoodBackupTheBackupIsUsedAndKept) {
    GameData data;
    data.LevelNum = 6;
    Storage::Save(data);
    data.LevelNum = 7;
    Storage::Save(data);  // the backup now holds LevelNum 6
    WriteRaw(file, GetParam().text);
    LogCapture log;
    EXPECT_EQ(Storage::Load<GameData>(SaveFormat::JSON)->LevelNum, 6);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("recovered it from the backup"));
    // The cause found in the main file must still be named even though the load ended well through
    // the backup.
    EXPECT_TRUE(log.Contains(GetParam().why));
    // The next save keeps the good record as the backup, not the damaged text.
    data.LevelNum = 8;
    Storage::Save(data);
    EXPECT_NE(Text(AtomicFile::BackupPath(file)).find("\"LevelNum\": 6,"), std::string::npos);
}

TEST_P(DamagedShapeTest, WithoutABackupAFreshRecordStartsWithOneLineSayingWhy) {
    WriteRaw(file, GetParam().text);
    LogCapture log;
    const auto loaded = Storage::Load<GameData>(SaveFormat::JSON);
    EXPECT_EQ(loaded->LevelNum, 0);
    // Some shapes carry a _money of 900. It must not be salvaged, because a damaged level discards
    // the whole text.
    EXPECT_EQ(loaded->Money(), 0);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("no usable backup; starting afresh"));
    EXPECT_TRUE(log.Contains(GetParam().why));
}

// The two large levels fail for different reasons. 1e12 is a whole value, but its exponent form is
// read as a floating number; 1000000000000 is an integer, but lies beyond 2147483647, the largest
// 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Shapes, DamagedShapeTest,
    ::testing::Values(ShapeCase{"EmptyObject", "{}", "it has no \"LevelNum\""},
                      ShapeCase{"OnlyAnUnknownMember", R"({"foo": 1})", "it has no \"LevelNum\""},
                      ShapeCase{"LevelAbsentMoneyPresent", R"({"_money": 900})", "it has no \"LevelNum\""},
                      ShapeCase{"LevelAsText", R"({"LevelNum": "5", "_money": 900})", "\"LevelNum\" has the wrong kind"},
                      ShapeCase{"LevelAsFraction", R"({"LevelNum": 1e12})", "\"LevelNum\" has the wrong kind"},
                      ShapeCase{"LevelBeyondAnInt", R"({"LevelNum": 1000000000000})", "\"LevelNum\" has the wrong kind"},
                      ShapeCase{"LevelNull", R"({"LevelNum": null})", "\"LevelNum\" has the wrong kind"},
                      ShapeCase{"LevelAsList", R"({"LevelNum": [5]})", "\"LevelNum\" has the wrong kind"}),
    test::CaseName());

// The level alone makes a record: other members may be absent or unknown, as older or newer files
// have them.
TEST_F(StorageTest, ARecordWithTheLevelReadsWithoutLogWhateverElseItLacksOrAdds) {
    WriteRaw(file, R"({"LevelNum": 3, "SomethingNewer": {"x": [1]}})");
    LogCapture log;
    const auto loaded = Storage::Load<GameData>(SaveFormat::JSON);
    EXPECT_EQ(loaded->LevelNum, 3);
    EXPECT_EQ(loaded->Money(), 0);
    // A map absent from the file stays absent in the record. Only writing turns it into an empty
    // dictionary, as kFreshRecordText shows.
    EXPECT_FALSE(loaded->UpgradeLevels.has_value());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StorageTest, MembersOfTheWrongShapeAreNamedInAWarning) {
    WriteRaw(file, R"({"LevelNum": 3, "_money": "lots"})");
    LogCapture log;
    const auto loaded = Storage::Load<GameData>(SaveFormat::JSON);
    EXPECT_EQ(loaded->LevelNum, 3);
    EXPECT_EQ(loaded->Money(), 0);
    // Only the level decides whether a file is a record. A wrong kind in another member costs just
    // that member, which keeps its default, and the level 3 is still loaded.
    EXPECT_TRUE(log.Contains("unexpected values: _money"));
}

TEST_F(StorageTest, TheBinaryLayoutRoundTripsAndADamagedOneIsRecovered) {
    ASSERT_TRUE(Storage::Save(test::FullRecord(), "binary", SaveFormat::Binary));
    const auto loaded = Storage::Load<GameData>("binary", SaveFormat::Binary);
    ASSERT_NE(loaded, nullptr);
    // Compares through the JSON text, which covers all stored members of the binary copy in one
    // step.
    EXPECT_EQ(JsonRecordWriter::Write(*loaded).dump(4), test::kFullRecordText);

    const auto path = folder.Path() / "binary.gd";
    const std::string bytes = Text(path);
    // The file now holds a fresh record with level 0, and the full record with level 4 has moved
    // to the backup.
    Storage::Save(GameData(), "binary", SaveFormat::Binary);  // backup: the full record
    // Three bytes short, one byte too long, and the first four bytes replaced: the reader must
    // reject each of them and not accept a partial match.
    const std::vector<std::string> damages = {bytes.substr(0, bytes.size() - 3), bytes + "x", "PXR2" + bytes.substr(4)};
    for (const std::string& damaged : damages) {
        WriteRaw(path, damaged);
        LogCapture log;
        EXPECT_EQ(Storage::Load<GameData>("binary", SaveFormat::Binary)->LevelNum, 4);
        // The level alone would not prove recovery, since the damaged bytes were made from the
        // same full record; the log line does.
        EXPECT_TRUE(log.Contains("recovered it from the backup"));
    }
}

TEST_F(StorageTest, AnUnknownFormatWritesAndReadsNothing) {
    const auto unknown = static_cast<SaveFormat>(5);
    LogCapture log;
    EXPECT_FALSE(Storage::Save(GameData(), "", unknown));
    EXPECT_EQ(Storage::Load<GameData>(unknown), nullptr);
    EXPECT_FALSE(std::filesystem::exists(file));
    // One capture spans both calls, so the count is one line for Save and one for Load.
    EXPECT_EQ(log.Count("unknown save format 5"), 2u);
}

TEST_F(StorageTest, ClearDeletesTheSaveFileOrSaysThereIsNone) {
    Storage::Save(GameData());
    // The second save creates the backup, so that Clear has both files to delete.
    Storage::Save(GameData());
    Storage::Clear();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::BackupPath(file)));
    LogCapture log;
    Storage::Clear();
    EXPECT_TRUE(log.Contains("[Storage] there is no save file in " + file.string()));
}

TEST_F(StorageTest, KeyValuesStoreBoolsAsOneAndZero) {
    Storage::SaveInt("two", 2);
    Storage::SaveBool("yes", true);
    Storage::SaveBool("no", false);
    Storage::SaveFloat("f", 1.5f);
    Storage::SaveString("s", "text");
    // Only a stored 1 reads as true. The 2 gives false even though the default is true, so it is
    // neither treated as nonzero nor as missing.
    EXPECT_FALSE(Storage::LoadBool("two", true));
    // The defaults here are the opposite of the stored values, so a load that fell back to its
    // default would fail the test.
    EXPECT_TRUE(Storage::LoadBool("yes", false));
    EXPECT_EQ(Storage::LoadInt("yes", 0), 1);
    EXPECT_FALSE(Storage::LoadBool("no", true));
    EXPECT_TRUE(Storage::LoadBool("missing", true));
    EXPECT_FALSE(Storage::LoadBool("missing", false));
    // 1.5 has an exact binary form, so comparing for equality is sound.
    EXPECT_EQ(Storage::LoadFloat("f", 0), 1.5f);
    EXPECT_EQ(Storage::LoadString("s", ""), "text");
    Storage::DeleteKey("s");
    EXPECT_EQ(Storage::LoadString("s", "gone"), "gone");
}

TEST_F(StorageTest, TheProgressFileReadsBackInPythonsJsonTool) {
    // Without the interpreter the test is skipped and does not fail.
    if (std::system("python3 -c pass > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
    ASSERT_TRUE(Storage::Save(test::FullRecord()));
    const auto out = folder.Path() / "tool.txt";
    // The single quotes keep a path with spaces as one shell argument.
    const std::string command = "python3 -m json.tool '" + file.string() + "' > '" + out.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // json.tool keeps the member order and indents by four, so it prints the file back unchanged.
    std::string printed = Text(out);
    while (!printed.empty() && printed.back() == '\n') printed.pop_back();
    // The loop above has removed the line end that the tool adds, which the stored text does not
    // have.
    EXPECT_EQ(printed, test::kFullRecordText);
}

}  // namespace
}  // namespace petri
