/*
 * Starts the built game as a child process and checks how it treats a data folder it cannot write
 * to. Play runs the command through a shell, reads stdout from the pipe, sends stderr to a file,
 * and returns both with the exit status. A folder named on the command line must stop the game
 * with status 1, while an unusable default folder costs one log message and the game goes on. The
 * fixture gives both tests a scratch folder and a plain file to stand in the way.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace petri {
namespace {

namespace fs = std::filesystem;

struct Played {
    // Stays -1 when the shell could not be started or the child did not exit normally, so it
    // matches neither 0 nor 1.
    int status = -1;
    std::string out;
    std::string log;  // stderr
};

class DataFolderCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        root = fs::temp_directory_path() / ("petri-folder-check-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        aFile = root / "file";
        std::ofstream(aFile) << "not a folder";
    }
    void TearDown() override { fs::remove_all(root); }

    // The built game with `prefix` (environment settings) before it and `arguments` after it.
    Played Play(const std::string& prefix, const std::string& arguments) const {
        const fs::path logFile = root / "log.txt";
        const std::string command =
            prefix + " '" + PETRI_EXE + "' --headless " + arguments + " 2>'" + logFile.string() + "'";
        Played run;
        FILE* out = popen(command.c_str(), "r");
        if (!out) return run;
        char buffer[4096];
        // Reads until end of file before pclose waits for the child; a child blocked on a full
        // pipe would otherwise never finish.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) run.out.append(buffer, n);
        const int status = pclose(out);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ostringstream log;
        log << std::ifstream(logFile).rdbuf();
        run.log = log.str();
        return run;
    }

    static std::size_t Count(const std::string& text, const std::string& fragment) {
        std::size_t count = 0;
        // The search resumes one character after each hit, so overlapping hits count too: "aa" is
        // found twice in "aaa".
        for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
        return count;
    }

    fs::path root;
    fs::path aFile;
};

TEST_F(DataFolderCheckTest, ANamedFolderThatCannotBeWrittenIsRefusedBeforeAnythingStarts) {
    // These paths fail for reasons other than permission bits, so they are refused even when the
    // tests run as root: a plain file cannot hold a folder, and /proc takes no new ones.
    const std::vector<std::pair<std::string, fs::path>> folders = {
        {"a file", aFile},
        {"below a file", aFile / "data"},
        {"in /proc", "/proc/petri-express-data"},
    };
    for (const auto& [what, folder] : folders) {
        const Played run = Play("", "--frames 5 --data-dir '" + folder.string() + "'");
        EXPECT_EQ(run.status, 1) << what << "\n" << run.log;
        EXPECT_EQ(Count(run.log, "cannot save in the data folder " + folder.string()), 1u) << what << "\n" << run.log;
        EXPECT_EQ(run.log.find("Running the world"), std::string::npos) << what;
    }
}

TEST_F(DataFolderCheckTest, TheDefaultFolderUnwritableIsSaidOnceAndTheGamePlaysOn) {
    // The default folder lies below XDG_DATA_HOME; pointing that at a plain file makes the folder
    // impossible to create.
    const Played run = Play("XDG_DATA_HOME='" + aFile.string() + "'", "--autoplay --levels 1 --seed 1");
    EXPECT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(Count(run.out, "\"result\""), 1u) << run.out;
    EXPECT_EQ(Count(run.log, "Cannot save in the data folder " + (aFile / "petri-express").string()), 1u) << run.log;
    // Together with the check above, this means that the folder message is the sole "Cannot " in
    // the log.
    EXPECT_EQ(Count(run.log, "Cannot "), 1u) << run.log;
}

}  // namespace
}  // namespace petri
