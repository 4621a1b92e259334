/*
 * Synthesises the clip of every effect and checks the samples themselves: loudness, quiet ends,
 * distinct names and the same result on each call. Measure reduces a clip to the peak and average
 * level the limits are set against.
 */
#include "ui/framework/ClipSynthesiser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

using SFX = Korvel_Enums::SFX;

namespace {

struct Level {
    double peak = 0;
    double rms = 0;
};

// Samples are scaled by 32768 so levels run from 0 to 1: a sample of 16384 counts as 0.5. An empty
// clip gives 0 instead of a division by zero.
Level Measure(const std::vector<int16_t>& samples)
{
    Level level;
    double sum = 0;
    for (int16_t s : samples) {
        level.peak = std::max(level.peak, std::abs(s) / 32768.0);
        sum += (s / 32768.0) * (s / 32768.0);
    }
    level.rms = samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
    return level;
}

} // namespace

TEST(ClipSynthesiserTest, EveryEffectSoundsAndHasItsOwnName)
{
    std::set<std::string> names;
    for (int i = 0; i < static_cast<int>(SFX::COUNT); ++i) {
        SCOPED_TRACE(i);
        const auto id = static_cast<SFX>(i);
        const std::vector<int16_t> clip = ClipSynthesiser::Synthesise(id);
        // Stops here on an empty clip, because front() and back() below need at least one sample.
        ASSERT_FALSE(clip.empty());
        EXPECT_EQ(clip.size() % 2, 0u);
        const Level level = Measure(clip);
        EXPECT_GT(level.peak, 0.6);   // every clip reaches the same peak
        EXPECT_LT(level.peak, 0.75);  // and never clips
        EXPECT_GT(level.rms, 0.01);
        // Starts and ends quietly, so a looping bed does not click at its seam.
        EXPECT_LT(std::abs(clip.front()), 2000);
        EXPECT_LT(std::abs(clip.back()), 2000);
        const ClipSynthesiser::Playback playback = ClipSynthesiser::PlaybackOf(id);
        EXPECT_GT(playback.volume, 0.0f);
        EXPECT_LE(playback.volume, 1.0f);
        // insert reports false for a name already in the set, which is how a duplicate is found.
        EXPECT_TRUE(names.insert(ClipSynthesiser::ClipName(id)).second);
    }
    // Ids outside the range, at either end, give an empty clip or an empty name.
    EXPECT_TRUE(ClipSynthesiser::Synthesise(SFX::COUNT).empty());
    EXPECT_STREQ(ClipSynthesiser::ClipName(static_cast<SFX>(-1)), "");
}

TEST(ClipSynthesiserTest, SameClipsEveryTime)
{
    for (SFX id : {SFX::buttonclick, SFX::Crowdclaps, SFX::CrowdExcited, SFX::WindSwoosh}) {
        EXPECT_EQ(ClipSynthesiser::Synthesise(id), ClipSynthesiser::Synthesise(id)) << static_cast<int>(id);
    }
    // Two effects made of the same kind of noise still differ.
    EXPECT_NE(ClipSynthesiser::Synthesise(SFX::CrowdDisappointed1), ClipSynthesiser::Synthesise(SFX::CrowdDisappointed3));
}
