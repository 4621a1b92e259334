#pragma once

#include "HubWorld.h"
#include "support/GoldenImage.h"

#include "host/sdl/TextTextureCache.h"
#include "host/ui/ProceduralArt.h"

#include <filesystem>
#include <memory>
#include <string>

// The small world of the hub tests drawn by the software renderer, in landscape or (the test's
// parameter true) in portrait, and compared with the images stored beside the test.
class DrawnHubWorld : public HubWorld, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override
    {
        HubWorld::TearDown();
        host::UiSystem::Uninstall();
        host::TextTextureCache::Clear();
        host::ProceduralArt::Clear();
        DataManager::Landscape = true;
    }

    // The screen in the test's layout (960 by 540, turned for portrait) and the device's clock at `now`.
    void DrawScreen(host::LocalDateTime now)
    {
        landscape = !GetParam();
        orientation = landscape ? "landscape" : "portrait";
        if (!landscape) host::Screen::SetOrientation(host::ScreenOrientation::Portrait);
        DataManager::Landscape = landscape;
        backend = std::make_unique<host::SoftwareRenderBackend>(landscape ? 960 : 540, landscape ? 540 : 960);
        ASSERT_TRUE(backend->IsValid());
        host::UiSystem::Install(backend.get());
        host::Clock::SetNowSource([now] { return now; });
    }

    // The screens' usual club, "Harbour Town" in navy and white, in a league of three, drawn at `now`.
    void DrawHarbourTown(host::LocalDateTime now)
    {
        DrawScreen(now);
        MakeLeagueOfThree({2020, 10, 3});
        mine->_clubName = "Harbour Town";
        mine->_color1 = "1D3557";
        mine->_color2 = "F1FAEE";
    }

    // The same with the game running and the canvas for screens made one by one.
    void DrawHarbourTownScreens(host::LocalDateTime now)
    {
        DrawHarbourTown(now);
        CreateController();
        MakeScreens();
    }

    // The panel brought in in a group of its own and drawn once more.
    template <typename Panel>
    Panel* OpenDrawn(Panel* panel)
    {
        OpenInOwnGroups(panel);
        host::App::RunFrames(1);
        return panel;
    }

    // The frame as "<name>-<landscape|portrait>.png" in `goldenDir`.
    void ExpectGolden(const std::filesystem::path& goldenDir, const std::string& name)
    {
        golden::ExpectMatchesGolden(*backend, goldenDir, name + "-" + orientation + ".png");
    }

    bool landscape = true;
    std::string orientation = "landscape";
    std::unique_ptr<host::SoftwareRenderBackend> backend;
};
