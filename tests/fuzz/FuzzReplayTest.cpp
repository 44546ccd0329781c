/*
 * Replays stored inputs through the fuzz targets as ordinary tests. AllCases collects files from a
 * folder for each pair of set and target, CaseName turns each into a test name, and the test hands
 * the file's bytes to the target's entry function. Adding a file to such a folder adds a test
 * without a change to the code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace petri {
namespace {

using Entry = void (*)(const std::uint8_t*, std::size_t);

struct Target {
    const char* name;
    Entry entry;
};

constexpr Target kTargets[] = {
    {"ProgressJson", fuzz::FuzzProgressJson},
    {"ProgressBinary", fuzz::FuzzProgressBinary},
    {"Content", fuzz::FuzzContent},
    {"RichText", fuzz::FuzzRichText},
};

// One kept input: a seed of the corpus or a finding that once broke a target.
struct Case {
    Target target;
    std::filesystem::path file;
    std::string set;  // "corpus" or "regressions"

    // GoogleTest finds this through the argument's type and prints the target and the path when a
    // case fails.
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.target.name << " " << c.file.string(); }
};

// The folder comes from the path this source was compiled under, so the inputs are read from the
// source tree, which must still be there when the tests run.
std::filesystem::path CasesRoot() {
    const std::string here = __FILE__;
    return here.substr(0, here.rfind('/'));
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const char* set : {"corpus", "regressions"})
        for (const Target& target : kTargets) {
            const std::filesystem::path folder = CasesRoot() / set / target.name;
            // A target without a folder in a set simply adds no cases.
            if (!std::filesystem::is_directory(folder)) continue;
            std::vector<std::filesystem::path> files;
            for (const auto& file : std::filesystem::directory_iterator(folder))
                if (file.is_regular_file() && file.path().filename() != ".keep") files.push_back(file.path());
            // Directory iteration has no fixed order; sorting keeps the order of the tests stable.
            std::sort(files.begin(), files.end());
            for (const auto& file : files) cases.push_back({target, file, set});
        }
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = std::string(info.param.target.name) + "_" + info.param.set + "_" + info.param.file.filename().string();
    // Test names allow letters, digits and underscores, so bad-1.json in the Content corpus
    // becomes Content_corpus_bad_1_json. Files that differ just in punctuation would get the same
    // name, which GoogleTest refuses.
    std::replace_if(name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

class FuzzReplayTest : public ::testing::TestWithParam<Case> {};

// A kept input runs through the very body the fuzzer runs; a fault aborts or trips a sanitizer.
TEST_P(FuzzReplayTest, RunsCleanly) {
    // Binary mode keeps the bytes exactly as stored, line ends included.
    std::ifstream file(GetParam().file, std::ios::binary);
    ASSERT_TRUE(file) << GetParam().file;
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    GetParam().target.entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

INSTANTIATE_TEST_SUITE_P(Kept, FuzzReplayTest, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
}  // namespace petri
