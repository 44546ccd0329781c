/*
 * Checks that WithoutColorTags drops opening and closing colour tags but leaves other markup and
 * an unfinished opening tag alone, and that LogCapture holds a logged line with its tags still in
 * place.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/ColorTags.h"
#include "engine/core/Log.h"

#include "tests/support/CaseName.h"

namespace petri {
namespace {

// text goes in and plain must come out; the two are equal in the rows that have to pass through
// untouched.
struct TagCase {
    const char* name;
    const char* text;
    const char* plain;
};

class LogColorTagsTest : public ::testing::TestWithParam<TagCase> {};

TEST_P(LogColorTagsTest, TheConsoleGetsTheTextWithoutItsColourTags) {
    EXPECT_EQ(WithoutColorTags(GetParam().text), GetParam().plain);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LogColorTagsTest,
    ::testing::Values(TagCase{"Tagged", "<color=#2AEC3A>Analytics:</color> Mediation SDK initialization called.",
                              "Analytics: Mediation SDK initialization called."},
                      TagCase{"Plain", "Social SDK initialised.", "Social SDK initialised."},
                      TagCase{"TwoTags", "<color=red>a</color> and <color=#FFF>b</color>", "a and b"},
                      TagCase{"OtherTagsKept", "<b>bold</b> <sprite=0>", "<b>bold</b> <sprite=0>"},
                      TagCase{"UnclosedOpening", "x <color=#FF", "x <color=#FF"}),
    test::CaseName());

TEST(LogTest, CapturesKeepTheLineAsWritten) {
    LogCapture capture;
    Log::Info("<color=#2AEC3A>Analytics:</color> sent");
    // ASSERT ends the test here if nothing was captured, because Lines()[0] below would index past
    // the end.
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text, "<color=#2AEC3A>Analytics:</color> sent");
}

}  // namespace
}  // namespace petri
