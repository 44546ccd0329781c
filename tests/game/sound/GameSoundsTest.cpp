/*
 * Game states, raised cues and the pause popup's switch are followed through GameSounds to the
 * mixer, where the tests look at the names being played and at the mixed samples. CreateSounds
 * comes first in a test, except where a stored preference must already be there for it to read.
 * After that, Frame or Run moves the game and the sound together and gathers names in heard and
 * samples in mixed. Checks made without a frame in between see the voices exactly as they were
 * started.
 */
#include "game/sound/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Toggle.h"
#include "game/core/SoundCues.h"
#include "game/data/Storage.h"
#include "game/ui/LevelUpPopup.h"
#include "game/ui/LvlUpUIButton.h"
#include "game/ui/PausePopup.h"
#include "tests/game/level/ShippedSceneTest.h"
#include "tests/support/CaseName.h"

namespace petri {
namespace {

constexpr int kLevelScene = 1;
// Sample frames in a sixtieth of a second, by whole-number division. A stereo buffer holds twice
// as many floats.
constexpr int kFrameSamples = AudioMixer::kSampleRate / 60;

// The shipped sound bank played by a GameSounds into a mixer that nothing else pulls: each frame
// the test notes which sounds are playing, then mixes the frame's samples as a device would.
class GameSoundsTest : public test::ShippedSceneTest {
protected:
    void SetUp() override {
        ShippedSceneTest::SetUp();
        StandIn(0);
    }

    GameSounds& CreateSounds() {
        GameObject* object;
        {
            // The bank is assigned inside the batch's scope, so the component already has it when
            // the batch closes.
            World::BuildBatch batch(world);
            object = &GameObject::Create("Sounds");
            test::SetField(object->AddComponent<GameSounds>(), "_sounds", Content::Instance().Find<SoundBank>("Sounds"));
        }
        // Some tests load the level after creating the sounds, and the object has to outlive that
        // load.
        world.DontDestroyOnLoad(*object);
        return *object->GetComponent<GameSounds>();
    }

    // One frame of the game and of the sound.
    void Frame(double seconds = kFrame) {
        // The length passed in moves only the game. The mixer gets a sixtieth of a second of
        // samples whatever the value, so Frame(0.06) moves game time on much further than the
        // voices.
        world.Frame(seconds);
        // Names are collected before mixing uses up samples, so a sound that ends within this
        // frame is still noted.
        for (const std::string& name : mixer.Playing()) heard.insert(name);
        std::vector<float> stereo(2 * kFrameSamples);
        mixer.Mix(stereo.data(), kFrameSamples);
        mixed.insert(mixed.end(), stereo.begin(), stereo.end());
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) Frame();
    }
    long Count(const std::string& name) const { return std::ranges::count(mixer.Playing(), name); }
    // The loudest sample since the test began. The samples are never cleared, so a check for
    // silence has to come before anything audible is mixed.
    float Peak() const {
        float peak = 0;
        for (const float s : mixed) peak = std::max(peak, std::abs(s));
        return peak;
    }
    // Sends the click to whichever of the two controls sits on the object, through the same
    // handler a pointer would reach.
    void Click(Component& control) {
        PointerEventData pointer;
        if (auto* button = control.gameObject().GetComponent<Button>()) button->OnPointerClick(pointer);
        if (auto* toggle = control.gameObject().GetComponent<Toggle>()) toggle->OnPointerClick(pointer);
    }
    void StartTheWave() {
        world.RunFor(0.5);
        auto* offer = world.FindObjectOfType<LevelUpPopup>()->gameObject().GetComponentInChildren<LvlUpUIButton>();
        ASSERT_NE(offer, nullptr);
        Click(*offer->Button);
        Frame();
        ASSERT_EQ(Current(), GameState::Game);
    }
    Toggle& SoundToggle() const {
        auto* popup = world.FindObjectOfType<PausePopup>(true);
        return *popup->transform().Find("Panel/Sound")->gameObject().GetComponent<Toggle>();
    }

    AudioMixer& mixer = world.Service<AudioMixer>();
    std::set<std::string> heard;
    std::vector<float> mixed;
};

struct StateCase {
    const char* name;
    GameState state;
    const char* sound;  // none: the state is not heard
};

class GameSoundsStateTest : public GameSoundsTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(GameSoundsStateTest, AStateChangeIsHeardAsItsCue) {
    CreateSounds();
    StateController::Instance().SetState(GetParam().state);
    const std::vector<std::string> playing = mixer.Playing();
    // The list must hold this one name and nothing else. The looping music is not in it, as it is
    // reported by Looping instead.
    if (GetParam().sound) EXPECT_EQ(playing, std::vector<std::string>{GetParam().sound});
    else EXPECT_TRUE(playing.empty()) << playing.front();
}

INSTANTIATE_TEST_SUITE_P(States, GameSoundsStateTest,
                         ::testing::Values(StateCase{"WaveStart", GameState::StartWave, "WaveStart"},
                                           StateCase{"WaveEnd", GameState::WaveCompleted, "WaveEnd"},
                                           StateCase{"Win", GameState::Win, "Win"},
                                           StateCase{"Lose", GameState::Lose, "Lose"},
                                           StateCase{"GameIsSilent", GameState::Game, nullptr},
                                           StateCase{"LevelEndIsSilent", GameState::LevelEnd, nullptr}),
                         test::CaseName());

TEST_F(GameSoundsTest, EveryCueOfTheShippedBankReachesTheMixerUnderItsName) {
    CreateSounds();
    EXPECT_EQ(mixer.Looping(), "Music");
    // The enum's own table drives the loop, so a cue added there without a sound of the same name
    // in the bank fails here.
    for (const auto& [cue, name] : EnumTable<SoundCue>::entries) {
        ASSERT_TRUE(mixer.Has(std::string(name))) << name;
        // Music is the loop already checked above, not a voice started by raising a cue.
        if (cue == SoundCue::Music) continue;
        SoundCues::Raise(cue);
        EXPECT_EQ(Count(std::string(name)), 1) << name;
    }
}

TEST_F(GameSoundsTest, AVolleyOfShotsStartsAFewVoicesAndLeavesRoomForTheRest) {
    CreateSounds();
    // Of 200 shots raised at one moment three get a voice. The Kill raised after them still gets
    // its own, so the limit applies to each cue separately.
    for (int i = 0; i < 200; ++i) SoundCues::Raise(SoundCue::ShotGun);
    SoundCues::Raise(SoundCue::Kill);
    EXPECT_EQ(Count("ShotGun"), 3);
    EXPECT_EQ(Count("Kill"), 1);
    // Long enough in game time to open a new window, while the mixer moves on by only a sixtieth
    // of a second. The first three voices are still playing, so three new ones make six.
    Frame(0.06);
    for (int i = 0; i < 200; ++i) SoundCues::Raise(SoundCue::ShotGun);
    EXPECT_EQ(Count("ShotGun"), 6) << "the next window starts its own few";
}

TEST_F(GameSoundsTest, ABurstOfEveryShotAtOnceMixesWithinFullScale) {
    CreateSounds();
    // Each of the 30 frames raises 8 cues 20 times, 160 raises a frame and 4800 in all, to push
    // the sum of voices as high as the limits let it go.
    for (int frame = 0; frame < 30; ++frame) {
        for (const SoundCue cue : {SoundCue::ShotGun, SoundCue::ShotShotgun, SoundCue::ShotRocket, SoundCue::Bomb,
                                   SoundCue::Melee, SoundCue::Hit, SoundCue::Kill, SoundCue::Coin})
            for (int i = 0; i < 20; ++i) SoundCues::Raise(cue);
        Frame();
    }
    EXPECT_LE(Peak(), 1.0f);
    EXPECT_GE(Peak(), 0.5f) << "the burst is heard";
}

TEST_F(GameSoundsTest, TheSwitchIsStoredAndSilencesEverythingMusicIncluded) {
    CreateSounds();
    GameSounds::SetSoundOn(false);
    // The fallback of -1 tells a stored 0 apart from a missing value.
    EXPECT_EQ(Storage::LoadInt(GameSounds::kPreferenceKey, -1), 0);
    EXPECT_FALSE(GameSounds::SoundOn());
    SoundCues::Raise(SoundCue::Kill);
    StateController::Instance().SetState(GameState::Win);
    EXPECT_TRUE(mixer.Playing().empty());
    Run(0.5);
    // Exact zero is meant: muted output holds no faint remainder, and the music is silent as well.
    EXPECT_EQ(Peak(), 0.0f);

    GameSounds::SetSoundOn(true);
    EXPECT_EQ(Storage::LoadInt(GameSounds::kPreferenceKey, -1), 1);
    Run(0.5);
    // The peak covers the whole test, but it was zero up to the switch, so a positive value can
    // only come from the samples mixed since.
    EXPECT_GT(Peak(), 0.0f) << "the music plays again";
}

TEST_F(GameSoundsTest, TheStoredSwitchIsReadAtStart) {
    // Stored before the object is created, since the preference is read then.
    Storage::SaveBool(GameSounds::kPreferenceKey, false);
    CreateSounds();
    EXPECT_TRUE(mixer.Muted());
    Run(0.2);
    EXPECT_EQ(Peak(), 0.0f);
}

TEST_F(GameSoundsTest, AStoredSwitchOutOfRangeIsSetBackToOnWithALogLine) {
    Storage::SaveInt(GameSounds::kPreferenceKey, 7);
    LogCapture log;
    CreateSounds();
    EXPECT_FALSE(mixer.Muted());
    EXPECT_EQ(log.Count("The preference \"Sound\" holds 7, neither 0 nor 1; sound is switched on."), 1u);
    // The repaired value is written back, not just used for this run.
    EXPECT_EQ(Storage::LoadInt(GameSounds::kPreferenceKey, -1), 1);
}

// A level resumed into its second wave with a turret behind the locomotive, played for a while:
// its happenings are heard, and the mix stays within full scale.
TEST_F(GameSoundsTest, AScriptedWaveIsHeardThroughTheGameLayer) {
    CreateSounds();
    StartScene(kLevelScene, [](GameData& record) {
        record.LevelNum = 1;
        record.CurrentWave = 1;  // past the first wave, whose steering hint holds the train
        record.WagonTypes = {WagonType::Turret};
        record.WagonLevels = {1};
        record.IsWagonChosen = true;
    });
    // Twenty seconds give the turret time to shoot, kill and drop coins. The cues may fall in any
    // frame, so the names gathered over the run are checked and not the list at the end.
    Run(20);
    for (const char* sound : {"WaveStart", "ShotGun", "Kill", "Coin"}) EXPECT_TRUE(heard.count(sound)) << sound;
    EXPECT_EQ(mixer.Looping(), "Music");
    EXPECT_LE(Peak(), 1.0f);
    EXPECT_GT(Peak(), 0.1f);
}

TEST_F(GameSoundsTest, ThePausePopupsSoundSwitchStoresAndSilences) {
    CreateSounds();
    StartScene(kLevelScene, {});
    auto& popup = *world.FindObjectOfType<PausePopup>(true);
    popup.gameObject().SetActive(true);
    Toggle& toggle = SoundToggle();
    EXPECT_TRUE(toggle.IsOn());

    Click(toggle);
    EXPECT_EQ(Storage::LoadInt(GameSounds::kPreferenceKey, -1), 0);
    EXPECT_TRUE(mixer.Muted());
    EXPECT_EQ(Count("Tap"), 0) << "switching off is not heard";

    // Closing and reopening makes the popup read the preference again, so the toggle must come up
    // off.
    popup.gameObject().SetActive(false);
    popup.gameObject().SetActive(true);
    EXPECT_FALSE(toggle.IsOn()) << "the popup shows the stored switch";
    Click(toggle);
    EXPECT_FALSE(mixer.Muted());
    EXPECT_EQ(Count("Tap"), 1) << "switching on is";
}

}  // namespace
}  // namespace petri
