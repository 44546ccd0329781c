#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/platform/ScratchFolder.h"

namespace petri {
namespace {

// Sets an environment variable for the test's duration and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = getenv(name)) _old = old;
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
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DataFolderTest, TheChosenFolderWinsUntilClearedAgain) {
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    DataFolder::Set("/chosen/folder");
    EXPECT_EQ(DataFolder::Path(), std::filesystem::path("/chosen/folder"));
    DataFolder::Set({});
    EXPECT_EQ(DataFolder::Path(), std::filesystem::path("/xdg/data/petri-express"));
}

TEST(DataFolderTest, WithoutAnAbsoluteXdgDataHomeTheHomeFolderServes) {
    ScopedEnv home("HOME", "/home/player");
    for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/data"}) {
        ScopedEnv env("XDG_DATA_HOME", xdg);
        EXPECT_EQ(DataFolder::Path(), std::filesystem::path("/home/player/.local/share/petri-express"));
    }
}

TEST(DataFolderTest, EnsureCreatesTheFolderOnFirstUse) {
    test::ScratchFolder scratch;
    const auto nested = scratch.Path() / "a" / "b";
    DataFolder::Set(nested);
    EXPECT_FALSE(std::filesystem::exists(nested));
    EXPECT_TRUE(DataFolder::Ensure());
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_TRUE(DataFolder::Ensure());
}

}  // namespace
}  // namespace petri
