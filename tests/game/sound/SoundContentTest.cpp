/*
 * The loaded content is checked for its sound wiring: which cue each ranged weapon fires with and
 * which bank the application-wide object holds. Templates are read directly through their root
 * objects, so nothing is instantiated or played. Private fields are reached by name with GetField.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Content.h"
#include "engine/scene/World.h"
#include "game/GameContent.h"
#include "game/core/SoundBank.h"
#include "game/modules/RangedWeapon.h"
#include "game/sound/GameSounds.h"
#include "tests/game/modules/FieldGetter.h"
#include "tests/support/CaseName.h"

namespace petri {
namespace {

class SoundContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The content kinds have to be registered before loading, as the files refer to them by
        // name.
        RegisterGameContent();
        const LoadResult result = Content::Instance().LoadEmbedded();
        ASSERT_TRUE(result.Ok()) << result.ToString();
    }
    World world;
};

struct FamilyCase {
    const char* name;
    const char* kind;
    SoundCue shot;
};

class WeaponFamilySoundTest : public SoundContentTest, public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(WeaponFamilySoundTest, EveryLevelOfTheKindShootsWithItsFamilysSound) {
    for (int level = 1; level <= 3; ++level) {
        // Builds the template names by level, so Turret gives Turret_1, Turret_2 and Turret_3.
        const std::string name = std::string(GetParam().kind) + "_" + std::to_string(level);
        auto* weapon = Content::Instance().FindTemplate(name).Root().GetComponent<RangedWeapon>();
        ASSERT_NE(weapon, nullptr) << name;
        EXPECT_EQ(test::GetField<SoundCue>(*weapon, "_shotSound"), GetParam().shot) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Families, WeaponFamilySoundTest,
                         ::testing::Values(FamilyCase{"Turret", "Turret", SoundCue::ShotGun},
                                           FamilyCase{"Shotgun", "Shotgun", SoundCue::ShotShotgun},
                                           FamilyCase{"Launcher", "Launcher", SoundCue::ShotRocket}),
                         test::CaseName());

TEST_F(SoundContentTest, TheApplicationWideObjectPlaysTheShippedBank) {
    auto* sounds = Content::Instance().FindTemplate("GameInitializer").Root().GetComponent<GameSounds>();
    ASSERT_NE(sounds, nullptr);
    // Compares addresses: the object must refer to the very bank stored in the content, not to one
    // with equal entries.
    EXPECT_EQ(test::GetField<const SoundBank*>(*sounds, "_sounds"), Content::Instance().Find<SoundBank>("Sounds"));
}

}  // namespace
}  // namespace petri
