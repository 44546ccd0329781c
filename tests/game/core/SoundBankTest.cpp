/*
 * Checks the validation of a sound bank by spoiling a good bank in one place and comparing the
 * complete text of the problems it then reports. FullBank builds the good bank, a case's function
 * edits that copy, and Problems turns what Validate returns into one string. Since whole strings
 * are compared, an extra, missing or reordered problem fails a case as well as a wrong message.
 */
#include "game/core/SoundBank.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/CaseName.h"

namespace petri {
namespace {

// One plain sound for every cue: a bank that validates.
SoundBank FullBank() {
    SoundBank bank;
    // The table's order decides each sound's index, and the broken cases below address sounds by
    // that index.
    for (const auto& [cue, name] : EnumTable<SoundCue>::entries) {
        SoundEntry sound;
        sound.name = cue;
        bank.sounds.push_back(sound);
    }
    return bank;
}

// Gives one line per problem in the order Validate returns them, so an empty string means a valid
// bank.
std::string Problems(const SoundBank& bank) {
    std::string text;
    for (const FieldProblem& problem : bank.Validate()) text += problem.field + ": " + problem.reason + "\n";
    return text;
}

TEST(SoundBankTest, ABankWithOneSoundPerCueIsValid) { EXPECT_EQ(Problems(FullBank()), ""); }

struct BrokenCase {
    const char* name;
    std::function<void(SoundBank&)> breakIt;
    const char* problem;
};

class SoundBankBrokenTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(SoundBankBrokenTest, IsRefusedWithWhereAndWhy) {
    SoundBank bank = FullBank();
    GetParam().breakIt(bank);
    EXPECT_EQ(Problems(bank), GetParam().problem);
}

// Renaming sounds[1] to Tap breaks two cues at once: ShotShotgun drops to 0 sounds and Tap rises
// to 2, hence two lines for one edit.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundBankBrokenTest,
    ::testing::Values(
        BrokenCase{"MissingCue", [](SoundBank& b) { b.sounds.erase(b.sounds.begin()); },
                   "sounds: has 0 sounds for ShotGun; it needs exactly one\n"},
        BrokenCase{"TwiceTheSameCue", [](SoundBank& b) { b.sounds[1].name = SoundCue::Tap; },
                   "sounds: has 0 sounds for ShotShotgun; it needs exactly one\n"
                   "sounds: has 2 sounds for Tap; it needs exactly one\n"},
        BrokenCase{"NoDuration", [](SoundBank& b) { b.sounds[2].duration = 0; },
                   "sounds/2/duration: is 0; must lie in (0, 2] seconds\n"},
        BrokenCase{"TooLoud", [](SoundBank& b) { b.sounds[3].volume = 1.5f; }, "sounds/3/volume: is 1.5; must lie in 0..1\n"},
        BrokenCase{"NoFrequency", [](SoundBank& b) { b.sounds[4].endFrequency = 0; },
                   "sounds/4: needs positive frequency and endFrequency\n"}),
    test::CaseName());

}  // namespace
}  // namespace petri
