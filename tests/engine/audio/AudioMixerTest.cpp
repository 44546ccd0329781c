/*
 * Pulls mixed audio by hand from an AudioMixer, with no device involved, and checks level,
 * exactness, muting and the limit on voices. A single synthesised shot is registered up front;
 * tests start it, mix a chosen number of frames and inspect the samples, so time passes only
 * through mixing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Synth.h"

namespace petri {
namespace {

// A loud, short shot: many of them together sum far beyond full scale.
SynthParams Shot() {
    SynthParams shot;
    shot.wave = Waveform::Square;
    shot.frequency = 900;
    shot.endFrequency = 300;
    shot.duration = 0.07f;
    shot.decay = 20;
    shot.noise = 0.3f;
    shot.volume = 0.8f;
    return shot;
}

class AudioMixerTest : public ::testing::Test {
protected:
    // Rendered at the mixer's own rate, so one sample of the shot matches one output frame.
    AudioMixerTest() { mixer.Add("shot", Synth::Render(Shot(), AudioMixer::kSampleRate)); }

    std::vector<float> MixFrames(int frames) {
        // Each frame holds a left and a right sample, side by side.
        std::vector<float> stereo(static_cast<std::size_t>(frames) * 2);
        mixer.Mix(stereo.data(), frames);
        return stereo;
    }
    static float Peak(const std::vector<float>& samples) {
        float peak = 0;
        for (const float s : samples) peak = std::max(peak, std::abs(s));
        return peak;
    }

    AudioMixer mixer;
};

TEST_F(AudioMixerTest, ABurstOf64OverlappingShotsStaysWithinFullScale) {
    for (int i = 0; i < 64; ++i) mixer.Play("shot");
    // A fifth of a second of frames, longer than the 0.07 s shot, so the whole burst is covered.
    const std::vector<float> mixed = MixFrames(AudioMixer::kSampleRate / 5);
    EXPECT_LE(Peak(mixed), 1.0f);
    EXPECT_GE(Peak(mixed), 0.5f) << "the burst is still heard";
}

TEST_F(AudioMixerTest, ALoneQuietShotPlaysAsSynthesised) {
    const std::vector<float> shot = Synth::Render(Shot(), AudioMixer::kSampleRate);
    mixer.Play("shot", 0.5f);
    const std::vector<float> mixed = MixFrames(static_cast<int>(shot.size()));
    for (std::size_t i = 0; i < shot.size(); ++i) {
        // The tight tolerance shows that a lone shot is only scaled by its volume; whatever limits
        // the burst must leave low levels unchanged.
        ASSERT_NEAR(mixed[2 * i], shot[i] * 0.5f, 1e-6f) << i;
        ASSERT_EQ(mixed[2 * i + 1], mixed[2 * i]) << i;
    }
    // Exactly the shot's length was mixed, so the voice must be released at its last sample, not
    // one call later.
    EXPECT_EQ(mixer.PlayingCount(), 0);
}

TEST_F(AudioMixerTest, MutedItMixesSilenceAndStartsNothing) {
    // Started before muting, so the silence below covers a loop already under way as well as new
    // shots.
    mixer.Loop("shot", 1);
    mixer.SetMuted(true);
    mixer.Play("shot");
    EXPECT_EQ(mixer.PlayingCount(), 0);
    EXPECT_EQ(Peak(MixFrames(1000)), 0.0f);
}

TEST_F(AudioMixerTest, TheVoicesAreBoundedWhenNothingPulls) {
    // Nothing is mixed in between, so no voice can finish and only the cap stops the count from
    // reaching 1000.
    for (int i = 0; i < 1000; ++i) mixer.Play("shot");
    EXPECT_EQ(mixer.PlayingCount(), AudioMixer::kMaxVoices);
}

}  // namespace
}  // namespace petri
