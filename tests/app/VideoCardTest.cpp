/*
 * Plays a rewarded video card on the software renderer and follows it to its end, to a refusal and
 * to a skip. The callbacks from Record gather each result in one list, so the order and number of
 * results can be checked as well as their kind. Time advances in fixed frames, so the moments
 * checked do not depend on the machine.
 */
#include "../support/GoldenImage.h"
#include "../support/HostFixture.h"

#include "app/VideoCard.h"
#include "host/core/App.h"
#include "host/core/GameObject.h"
#include "host/core/Screen.h"
#include "host/sdl/TextTextureCache.h"
#include "host/ui/Button.h"
#include "host/ui/ProceduralArt.h"
#include "host/ui/UiSystem.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using Result = host::VideoAds::Result;

class VideoCardTest : public HostFixture, public ::testing::WithParamInterface<bool> {
protected:
    // Caches and orientation are shared by the whole program, so a portrait case must put them
    // back before the next one.
    void TearDown() override
    {
        host::UiSystem::Uninstall();
        host::UiSystem::Reset();
        host::TextTextureCache::Clear();
        host::ProceduralArt::Clear();
        host::Screen::Reset();
        HostFixture::TearDown();
    }

    // Frames of a sixtieth of a second until `seconds` have passed.
    static void Play(float seconds) { host::App::RunFrames(static_cast<int>(seconds * 60.0f)); }

    VideoCardAds videos;
    std::vector<Result> results;
    std::function<void(Result)> Record()
    {
        // The callback writes into the fixture, so it must not be called after the test has ended.
        return [this](Result result) { results.push_back(result); };
    }
};

// Played to its end it is finished once; a second request meanwhile fails at once; skipped it
// pays nothing.
TEST_P(VideoCardTest, TheCardFinishesAfterThreeSecondsUnlessSkipped)
{
    const bool portrait = GetParam();
    if (portrait) host::Screen::SetOrientation(host::ScreenOrientation::Portrait);
    host::SoftwareRenderBackend backend(portrait ? 540 : 960, portrait ? 960 : 540);
    ASSERT_TRUE(backend.IsValid());
    host::UiSystem::Install(&backend);
    // Play counts 60 frames to a second, which holds only with this step.
    host::App::SetFixedDeltaTime(1.0f / 60.0f);

    videos.ShowRewardedVideo(Record());
    Play(1.0f);
    golden::ExpectMatchesGolden(backend, std::filesystem::path(__FILE__).parent_path() / "golden",
                                std::string("video-card-") + (portrait ? "portrait" : "landscape") + ".png");
    videos.ShowRewardedVideo(Record());
    EXPECT_EQ(results, std::vector<Result>{Result::Failed}) << "one card at a time";
    // Brings the card to 2.9 seconds, still playing; the 0.2 below takes it to 3.1, past its end.
    Play(1.9f);
    EXPECT_TRUE(VideoCardAds::Playing());
    Play(0.2f);
    EXPECT_FALSE(VideoCardAds::Playing());
    EXPECT_EQ(results, (std::vector<Result>{Result::Failed, Result::Finished}));

    results.clear();
    videos.ShowRewardedVideo(Record());
    // Gives the card frames to come up before its skip button is looked for.
    host::App::RunFrames(2);
    host::GameObject::Find("Video Skip")->GetComponent<host::Button>()->Press();
    // Runs past the three seconds, so a late Finished after the skip would show in the list.
    Play(4.0f);
    EXPECT_EQ(results, std::vector<Result>{Result::Skipped});
    EXPECT_FALSE(VideoCardAds::Playing());
}

INSTANTIATE_TEST_SUITE_P(Layouts, VideoCardTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Portrait" : "Landscape"; });

} // namespace
