/*
 * Checks how the data folder is chosen, created and tested for writing. A folder set by the
 * program comes first, then an absolute XDG_DATA_HOME, then .local/share under HOME. Both the
 * chosen folder and the environment belong to the whole process, so ScopedEnv and ScratchFolder
 * undo their changes when they go out of scope.
 */
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>
#include <vector>
#include <string>

#include "engine/platform/ScratchFolder.h"

namespace petri {
namespace {

// Sets an environment variable for the test's duration and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // Copied into a string, because the pointer from getenv may not stay valid once the
        // variable is changed.
        if (const char* old = getenv(name)) _old = old;
        // A null value removes the variable, which is a different case from setting it to an empty
        // string.
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (_old)
            setenv(_name, _old->c_str(), 1);
        else
            unsetenv(_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DataFolderTest, TheChosenFolderWinsUntilClearedAgain) {
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    DataFolder::Set("/chosen/folder");
    EXPECT_EQ(DataFolder::Path(), std::filesystem::path("/chosen/folder"));
    // An empty path clears the choice, and the environment decides again.
    DataFolder::Set({});
    EXPECT_EQ(DataFolder::Path(), std::filesystem::path("/xdg/data/petri-express"));
}

TEST(DataFolderTest, WithoutAnAbsoluteXdgDataHomeTheHomeFolderServes) {
    ScopedEnv home("HOME", "/home/player");
    // Covers unset, empty and relative. The cast is needed because a bare nullptr and the literals
    // would give the list no common type.
    for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/data"}) {
        ScopedEnv env("XDG_DATA_HOME", xdg);
        EXPECT_EQ(DataFolder::Path(), std::filesystem::path("/home/player/.local/share/petri-express"));
    }
}

TEST(DataFolderTest, EnsureCreatesTheFolderOnFirstUse) {
    test::ScratchFolder scratch;
    const auto nested = scratch.Path() / "a" / "b";
    DataFolder::Set(nested);
    // Set only records the path; the folder appears with Ensure, which also succeeds when it
    // already exists.
    EXPECT_FALSE(std::filesystem::exists(nested));
    EXPECT_TRUE(DataFolder::Ensure());
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_TRUE(DataFolder::Ensure());
}

TEST(DataFolderWriteTest, AWritableFolderHasNoProblemAndKeepsNoTrace) {
    test::ScratchFolder scratch;
    DataFolder::Set(scratch.Path() / "new");
    EXPECT_EQ(DataFolder::WriteProblem(), std::nullopt);
    // The check has created the folder, and whatever it wrote to find out is gone again.
    EXPECT_TRUE(std::filesystem::is_empty(scratch.Path() / "new"));
}

TEST(DataFolderWriteTest, AFolderThatCannotBeWrittenSaysWhy) {
    test::ScratchFolder scratch;
    const auto file = scratch.Path() / "file";
    std::ofstream(file) << "x";
    // The first two paths need a directory where a plain file stands. On Linux, /proc refuses new
    // entries even to root, so a folder there cannot be made, while /proc/self exists and fails
    // only when a file is tried in it.
    const std::vector<std::pair<std::filesystem::path, std::string>> cases = {
        {file, "it cannot be created"},
        {file / "below", "it cannot be created"},
        {"/proc/petri-express-data", "it cannot be created"},
        {"/proc/self", "no file can be created in it"},
    };
    for (const auto& [folder, why] : cases) {
        DataFolder::Set(folder);
        const auto problem = DataFolder::WriteProblem();
        ASSERT_TRUE(problem.has_value()) << folder;
        EXPECT_TRUE(problem->starts_with(why)) << folder << ": " << *problem;
    }
}

}  // namespace
}  // namespace petri
