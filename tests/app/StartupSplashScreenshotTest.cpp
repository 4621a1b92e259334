#include "../support/GoldenImage.h"
#include "../support/HostFixture.h"

#include "app/StartupSplash.h"
#include "host/core/Screen.h"
#include "host/sdl/TextTextureCache.h"
#include "host/ui/ProceduralArt.h"
#include "host/ui/UiSystem.h"
#include "model/DataManager.h"

#include <string>

// The splash drawn by the software renderer on the screen as the start-up scene has it, whatever
// layout the last game was played in (the data store's layout is the other one here).
class StartupSplashScreenshotTest : public HostFixture, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override
    {
        host::UiSystem::Uninstall();
        host::UiSystem::Reset();
        host::TextTextureCache::Clear();
        host::ProceduralArt::Clear();
        host::Screen::Reset();
        DataManager::Landscape = true;
        HostFixture::TearDown();
    }
};

TEST_P(StartupSplashScreenshotTest, TheSplashFollowsTheScreenNotTheLastGamesLayout)
{
    const bool portrait = GetParam();
    if (portrait) host::Screen::SetOrientation(host::ScreenOrientation::Portrait);
    DataManager::Landscape = portrait;
    host::SoftwareRenderBackend backend(portrait ? 540 : 960, portrait ? 960 : 540);
    ASSERT_TRUE(backend.IsValid());
    host::UiSystem::Install(&backend);
    StartupSplash::Build();
    host::App::RunFrames(2);
    golden::ExpectMatchesGolden(backend, std::filesystem::path(__FILE__).parent_path() / "golden",
                                std::string("splash-") + (portrait ? "portrait" : "landscape") + ".png");
}

INSTANTIATE_TEST_SUITE_P(Layouts, StartupSplashScreenshotTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Portrait" : "Landscape"; });
