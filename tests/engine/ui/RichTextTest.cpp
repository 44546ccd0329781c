/*
 * Compares the runs that ParseRichText produces with lists written out by hand. One set of cases
 * covers the colour and sprite tags it understands, the other covers input that looks like a tag
 * but has to come through as literal text. TextRun and SpriteRun build the expected runs, and the
 * vectors are compared whole, so a missing, extra or wrongly split run fails the case.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "support/CaseName.h"

namespace petri {
namespace {

// A run outside colour tags has no colour at all, which is not the same as being white.
RichTextRun TextRun(std::string text, std::optional<Color> color = std::nullopt) {
    RichTextRun run;
    run.text = std::move(text);
    run.color = color;
    return run;
}

// A sprite written by name is expected with index -1, one written by number with that number. The
// tint flag comes from the tag itself, so it can be set while no colour is open, as after "+5" in
// HexTagThenTintedSprite.
RichTextRun SpriteRun(std::string name, int index, bool tint, std::optional<Color> color = std::nullopt) {
    RichTextRun run;
    run.kind = RichTextRun::Kind::Sprite;
    run.spriteName = std::move(name);
    run.spriteIndex = index;
    run.tint = tint;
    run.color = color;
    return run;
}

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
const Color kAmber = *Color::FromHex("#CE9600");

struct Case {
    const char* name;
    const char* text;
    std::vector<RichTextRun> runs;
};

class RichTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextTest, SplitsAtTheTagsTheGameWrites) { EXPECT_EQ(ParseRichText(GetParam().text), GetParam().runs); }

// Colours nest: in NestedColors the first close ends green and returns to red for "c", and the
// second leaves "d" without a colour. The short form <#...> is closed by the same </color>. A
// close with nothing open vanishes from the text. In HexTagWithAlpha the last two digits, 80, are
// 128 of 255.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextTest,
    ::testing::Values(
        Case{"PlainWords", "plain words", {TextRun("plain words")}},
        Case{"Empty", "", {}},
        Case{"ColorTagThenPlain", "<color=#FF0000>red</color> rest", {TextRun("red", kRed), TextRun(" rest")}},
        Case{"QuotedColor", "<color=\"#00FF00\">green", {TextRun("green", kGreen)}},
        Case{"NestedColors", "<#ff0000>a<color=#00FF00>b</color>c</color>d",
             {TextRun("a", kRed), TextRun("b", kGreen), TextRun("c", kRed), TextRun("d")}},
        Case{"HexTagWithAlpha", "<#FF000080>half", {TextRun("half", Color{1, 0, 0, 128 / 255.0f})}},
        Case{"StrayClose", "</color>stray close", {TextRun("stray close")}},
        Case{"HexTagThenTintedSprite", "<#CE9600>+5</color><sprite name=\"coin\" tint=1>",
             {TextRun("+5", kAmber), SpriteRun("coin", -1, true)}},
        Case{"IndexedSprite", "<sprite=0> 120", {SpriteRun("", 0, false), TextRun(" 120")}},
        Case{"NamedSprite", "<sprite name=\"coin\">250", {SpriteRun("coin", -1, false), TextRun("250")}},
        Case{"UnquotedSpriteName", "<sprite name=skull>", {SpriteRun("skull", -1, false)}},
        Case{"TintedSpriteInsideColor", "<#FF0000><sprite=1 tint=1></color>", {SpriteRun("", 1, true, kRed)}},
        Case{"SpriteIndexAttribute", "<sprite index=3>", {SpriteRun("", 3, false)}}),
    test::CaseName());

// A rejected tag does not split the text: <b>bold</b> stays a single run. In DoubledOpenBracket
// just the first bracket is literal, and parsing starts afresh at the second, so the colour still
// applies to "x".
INSTANTIATE_TEST_SUITE_P(
    UnknownTagsStayText, RichTextTest,
    ::testing::Values(Case{"BoldTag", "<b>bold</b>", {TextRun("<b>bold</b>")}},
                      Case{"NamedColor", "<color=blue>x", {TextRun("<color=blue>x")}},
                      Case{"ShortHex", "<#12>x", {TextRun("<#12>x")}},
                      Case{"LooseAngleBrackets", "a < b > c", {TextRun("a < b > c")}},
                      Case{"UnclosedTag", "<color=#FF0000 open", {TextRun("<color=#FF0000 open")}},
                      Case{"BareSprite", "<sprite>", {TextRun("<sprite>")}},
                      Case{"NonNumericSpriteIndex", "<sprite=x>", {TextRun("<sprite=x>")}},
                      Case{"UnknownSpriteAttribute", "<sprite name=\"coin\" size=2>", {TextRun("<sprite name=\"coin\" size=2>")}},
                      Case{"DoubledOpenBracket", "<<#FF0000>x", {TextRun("<"), TextRun("x", kRed)}}),
    test::CaseName());

}  // namespace
}  // namespace petri
