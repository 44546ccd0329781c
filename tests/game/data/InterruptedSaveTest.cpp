#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/ScratchFolder.h"
#include "game/data/GameData.h"
#include "game/data/JsonRecordReader.h"
#include "game/data/Storage.h"

namespace petri {
namespace {

constexpr int kKills = 200;

// The record of save number n; its size varies with n, so a torn file could not pass for a whole one.
GameData RecordOf(int n) {
    GameData record;
    record.LevelNum = n;
    record.SetMoney(n * 7);
    record.WagonTypes.assign(static_cast<std::size_t>(n % 6), WagonType::Turret);
    record.WagonLevels.assign(record.WagonTypes.size(), 1 + n % 3);
    return record;
}

bool IsRecordOf(const GameData& record, int n) {
    const GameData expected = RecordOf(n);
    return record.Money() == expected.Money() && record.WagonTypes == expected.WagonTypes &&
           record.WagonLevels == expected.WagonLevels;
}

// The child: saves records after `from` for ever, writing each number to `report` once it is saved.
[[noreturn]] void SaveForever(int from, int report) {
    for (int n = from + 1;; ++n) {
        if (!Storage::Save(RecordOf(n))) _exit(2);
        if (::write(report, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(3);
    }
}

// Everything the child reported until it died; the last number, or `from` when it reported none.
int LastReported(int fd, int from) {
    int last = from;
    int n = 0;
    while (::read(fd, &n, sizeof n) == static_cast<ssize_t>(sizeof n)) last = n;
    return last;
}

// A kill leaves no torn file, so whatever the moment the record reads as the last one saved or the
// one being saved, with no recovery, and the backup as a whole earlier record.
TEST(InterruptedSaveTest, AfterEachKillTheRecordIsTheOldOrTheNewNeverLess) {
    // Renames and kills behave the same in memory; a disk's flushes would only make the test slow.
    test::ScratchFolder folder(std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                        : std::filesystem::temp_directory_path());
    ASSERT_TRUE(Storage::Save(RecordOf(0)));
    std::mt19937 random(20240615);
    std::uniform_int_distribution<int> delayMicroseconds(0, 1500);
    int saved = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            SaveForever(saved, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        int first = 0;
        ASSERT_EQ(::read(pipeEnds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first)) << "kill " << kill;
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
        const int reported = LastReported(pipeEnds[0], first);
        ::close(pipeEnds[0]);

        LogCapture log;
        const auto loaded = Storage::Load<GameData>(SaveFormat::JSON);
        ASSERT_TRUE(loaded->LevelNum == reported || loaded->LevelNum == reported + 1)
            << "kill " << kill << ": read " << loaded->LevelNum << " after save " << reported;
        ASSERT_TRUE(IsRecordOf(*loaded, loaded->LevelNum)) << "kill " << kill;
        ASSERT_TRUE(log.Lines().empty()) << "kill " << kill << ": " << log.Lines().front().text;

        const auto backupText = AtomicFile::Read(AtomicFile::BackupPath(Storage::DefaultSavePath()));
        ASSERT_TRUE(backupText.has_value()) << "kill " << kill;
        GameData backup;
        const auto json = nlohmann::ordered_json::parse(*backupText, nullptr, false);
        ASSERT_TRUE(json.is_object()) << "kill " << kill << ": the backup is torn";
        JsonRecordReader::Read(json, backup);
        ASSERT_TRUE(IsRecordOf(backup, backup.LevelNum) && backup.LevelNum <= loaded->LevelNum) << "kill " << kill;
        saved = loaded->LevelNum;
    }
    EXPECT_GE(saved, kKills);
}

}  // namespace
}  // namespace petri
