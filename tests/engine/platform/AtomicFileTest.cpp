/*
 * Checks a file store that replaces whole files, keeps the previous content as a backup and falls
 * back to that backup when the main file fails the caller's check. The fixture gives each test a
 * fresh folder, and the record file in it does not exist until the test writes it. The recovery
 * tests plant their content with a plain stream, because AtomicFile::Write would itself change the
 * backup. Log lines are captured too, since how often a failure is reported is part of the
 * behaviour.
 */
#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/ScratchFolder.h"

namespace petri {
namespace {

// The temporary stream closes at the end of the statement, so the text is on file before the next
// call reads it. Binary mode keeps it byte for byte.
void WriteRaw(const std::filesystem::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Accepts texts that start with "ok".
bool AcceptOk(const std::string& text, std::string& problem) {
    if (text.starts_with("ok")) return true;
    // The recovery test looks for this reason in the log line.
    problem = "no ok";
    return false;
}

class AtomicFileTest : public ::testing::Test {
protected:
    // Must stay above file, whose initialiser calls folder.Path(); members are initialised in the
    // order they are declared.
    test::ScratchFolder folder;
    std::filesystem::path file = folder.Path() / "record.txt";
};

TEST_F(AtomicFileTest, WriteReplacesTheContentAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(AtomicFile::Write(file, "first"));
    ASSERT_TRUE(AtomicFile::Write(file, "second, longer"));
    EXPECT_EQ(AtomicFile::Read(file), "second, longer");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "record.txt.tmp"));
}

TEST_F(AtomicFileTest, EachWriteKeepsThePreviousContentAsTheBackup) {
    ASSERT_TRUE(AtomicFile::Write(file, "one"));
    // The first write finds no earlier content, so there is nothing to back up.
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::BackupPath(file)));
    ASSERT_TRUE(AtomicFile::Write(file, "two"));
    ASSERT_TRUE(AtomicFile::Write(file, "three"));
    EXPECT_EQ(AtomicFile::BackupPath(file), folder.Path() / "record.txt.bak");
    // One generation is kept: after three writes the file holds "three", the backup "two", and
    // "one" is gone.
    EXPECT_EQ(AtomicFile::Read(AtomicFile::BackupPath(file)), "two");
}

TEST_F(AtomicFileTest, WriteIntoAMissingFolderFailsWithALogLine) {
    LogCapture log;
    EXPECT_FALSE(AtomicFile::Write(folder.Path() / "absent" / "x.txt", "text"));
    EXPECT_TRUE(log.Contains("Cannot write"));
}

TEST_F(AtomicFileTest, RepeatedFailuresOfAFileAreLoggedOnceUntilItIsWrittenAgain) {
    const auto folderFile = folder.Path() / "later" / "x.txt";
    LogCapture log;
    // Three failures in a row give one line. The successful write below ends that silence, so the
    // failure after the folder is removed brings the count to 2.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(AtomicFile::Write(folderFile, "text"));
    EXPECT_EQ(log.Count("Cannot write"), 1u);
    std::filesystem::create_directory(folderFile.parent_path());
    ASSERT_TRUE(AtomicFile::Write(folderFile, "text"));
    std::filesystem::remove_all(folderFile.parent_path());
    EXPECT_FALSE(AtomicFile::Write(folderFile, "text"));
    EXPECT_EQ(log.Count("Cannot write"), 2u);
}

// The backup is replaced through its own temporary file: when that cannot be written, the old
// backup stays whole instead of being half overwritten.
TEST_F(AtomicFileTest, TheBackupIsWrittenThroughATemporaryFileAndRenamed) {
    ASSERT_TRUE(AtomicFile::Write(file, "one"));
    ASSERT_TRUE(AtomicFile::Write(file, "two"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "record.txt.bak.tmp"));
    // A directory under the temporary file's name cannot be opened as a file, which makes the
    // backup step fail while the main write can still succeed. The backup then stays at "one",
    // although the content just replaced was "two".
    std::filesystem::create_directory(folder.Path() / "record.txt.bak.tmp");
    LogCapture log;
    ASSERT_TRUE(AtomicFile::Write(file, "three"));
    EXPECT_EQ(AtomicFile::Read(file), "three");
    EXPECT_EQ(AtomicFile::Read(AtomicFile::BackupPath(file)), "one");
    EXPECT_EQ(log.Count("Cannot keep a backup of"), 1u);
}

TEST_F(AtomicFileTest, ReadOfAMissingFileIsNone) { EXPECT_FALSE(AtomicFile::Read(file).has_value()); }

TEST_F(AtomicFileTest, RemoveDeletesTheFileAndItsBackup) {
    // It takes two writes for a backup to exist. Once both files are gone, a second Remove reports
    // false.
    AtomicFile::Write(file, "one");
    AtomicFile::Write(file, "two");
    EXPECT_TRUE(AtomicFile::Remove(file));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::BackupPath(file)));
    EXPECT_FALSE(AtomicFile::Remove(file));
}

TEST_F(AtomicFileTest, RecoveringReadOfAMissingFileSaysSoQuietly) {
    LogCapture log;
    EXPECT_EQ(AtomicFile::ReadRecovering(file, "test file", AcceptOk), AtomicFile::Source::Missing);
    // A missing file is a normal first start rather than damage, so nothing is logged.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AtomicFileTest, RecoveringReadOfAGoodFileUsesIt) {
    WriteRaw(file, "ok, main");
    LogCapture log;
    std::string seen;
    // The wrapper notes the text offered to the check, which shows that the main file's content is
    // what the caller receives.
    const auto source = AtomicFile::ReadRecovering(file, "test file", [&](const std::string& text, std::string& problem) {
        seen = text;
        return AcceptOk(text, problem);
    });
    EXPECT_EQ(source, AtomicFile::Source::File);
    EXPECT_EQ(seen, "ok, main");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AtomicFileTest, ADamagedFileIsRecoveredFromTheBackupAndRestored) {
    WriteRaw(file, "garbage");
    WriteRaw(AtomicFile::BackupPath(file), "ok, backup");
    LogCapture log;
    EXPECT_EQ(AtomicFile::ReadRecovering(file, "test file", AcceptOk), AtomicFile::Source::Backup);
    // One line carries the caller's description, the reason from the check and the outcome.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("The test file"));
    EXPECT_TRUE(log.Contains("no ok"));
    EXPECT_TRUE(log.Contains("recovered it from the backup"));
    // The good content is back in place, so the next write backs it up rather than the damage.
    EXPECT_EQ(AtomicFile::Read(file), "ok, backup");
    AtomicFile::Write(file, "ok, new");
    EXPECT_EQ(AtomicFile::Read(AtomicFile::BackupPath(file)), "ok, backup");
}

TEST_F(AtomicFileTest, ADamagedFileWithoutAUsableBackupIsGivenUpWithOneLine) {
    // Covers a backup that is absent and one that is rejected as well. The capture is made anew in
    // each round, so the single line is counted per round.
    for (bool withBackup : {false, true}) {
        WriteRaw(file, "garbage");
        if (withBackup) WriteRaw(AtomicFile::BackupPath(file), "also garbage");
        LogCapture log;
        EXPECT_EQ(AtomicFile::ReadRecovering(file, "test file", AcceptOk), AtomicFile::Source::None);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("no usable backup"));
    }
}

}  // namespace
}  // namespace petri
