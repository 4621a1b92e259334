/*
 * Draws the stadium screen of one fixed club through the software renderer and compares the frames
 * with stored images, in landscape and in portrait. SetUp prepares the layout, the renderer and
 * the club, Build makes the scene and finds its panel, and Settle brings the camera to rest. A
 * test calls Build before it uses the panel, and Settle between a change and the comparison, so
 * that the picture does not depend on a flight still under way.
 */
#include "../HubWorld.h"
#include "support/GoldenImage.h"

#include "host/sdl/TextTextureCache.h"
#include "host/ui/ProceduralArt.h"
#include "model/FinanceController.h"
#include "simulation/ConstructionController.h"
#include "ui/stadium/CameraController.h"
#include "ui/stadium/FacilitiesUpgradePopUp.h"
#include "ui/stadium/StadiumController.h"
#include "ui/stadium/StadiumScene.h"
#include "ui/stadium/StadiumUpgrade_Popup.h"
#include "ui/stadium/SeatingWindow.h"
#include "ui/stadium/Stadium_Panel.h"
#include "ui/stadium/AcademyWindow.h"

#include <memory>
#include <string>

namespace {

std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

} // namespace

// The stadium screen of a fixed club drawn by the software renderer, in each layout.
class StadiumScreenshotTest : public HubWorld, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        // The test parameter means portrait, so it is turned round here; the renderer then
        // measures 960 by 540, or 540 by 960.
        landscape = !GetParam();
        if (!landscape) host::Screen::SetOrientation(host::ScreenOrientation::Portrait);
        DataManager::Landscape = landscape;
        backend = std::make_unique<host::SoftwareRenderBackend>(landscape ? 960 : 540, landscape ? 540 : 960);
        ASSERT_TRUE(backend->IsValid());
        // UiSystem gets a plain pointer while the fixture owns the renderer, so TearDown has to
        // uninstall it before the fixture is destroyed.
        host::UiSystem::Install(backend.get());
        club = &AddClub();
        club->_clubName = "Harbour Town";
        club->_ground = "Quayside Park";
        club->_color1 = "1D3557";
        club->_color2 = "F1FAEE";
        // Five seating steps make a tier, so level 12 is (3 - 1) * 5 + 2.
        club->_stadiumLevel = 12; // tier 3, seating 2
        club->_fanbase = 400000;
        club->_facilitiesLevel = 2;
        club->_trainingLevel = 3;
        club->_youthLevel = 2;
        club->_fitnessLevel = 1;
        club->_medicalLevel = 2;
        club->GetFinanceController().Initialise(club);
        club->GetFinanceController()._transferBudget = 3000000;
        SetMyClub(*club);
        World::SetMyClub(club);
        DateManager::SetDate({2020, 7, 20});
        CreateController();
        // The scene's guard sends a visit without the data store back to the start-up.
        host::GameObject::Create("DataManager");
    }
    // The global club pointer is cleared before the base fixture takes its world down. The static
    // caches are emptied once the renderer is uninstalled, and the shared Landscape flag goes back
    // to true for the tests that follow.
    void TearDown() override
    {
        World::SetMyClub(nullptr);
        HubWorld::TearDown();
        host::UiSystem::Uninstall();
        host::TextTextureCache::Clear();
        host::ProceduralArt::Clear();
        DataManager::Landscape = true;
    }

    Stadium_Panel* Build()
    {
        StadiumScene::Build();
        // The frames run before the panel is looked up by name. The cast gives null for a panel of
        // another type; Settle copes with that, and the tests assert on the result before using
        // it.
        host::App::RunFrames(3);
        panel = dynamic_cast<Stadium_Panel*>(PanelManager::Instance->GetPanelByName("Stadium Panel"));
        Settle();
        return panel;
    }

    // The camera's flight ends before the frames are drawn: each picture shows a building at rest.
    void Settle()
    {
        CameraController* camera = panel ? panel->_camCont : nullptr;
        // The flight is stepped by hand at 60 steps a second. The cap of 100000 steps keeps a
        // camera that does not arrive from hanging the run, and the frames afterwards draw the
        // final position.
        for (int i = 0; camera && camera->IsFlying() && i < 100000; ++i) camera->Step(1.0f / 60.0f);
        host::App::RunFrames(3);
    }

    void ExpectMatchesGolden(const std::string& name)
    {
        golden::ExpectMatchesGolden(*backend, GoldenDir(), name + (landscape ? "-landscape" : "-portrait") + ".png");
    }

    bool landscape = true;
    Stadium_Panel* panel = nullptr;
    std::unique_ptr<host::SoftwareRenderBackend> backend;
    Club* club = nullptr;
};

// At rest on the stadium, then each building's window in turn.
TEST_P(StadiumScreenshotTest, EachWindowMatchesItsStoredImage)
{
    ASSERT_NE(Build(), nullptr);
    ExpectMatchesGolden("stadium-rest");
    const char* names[] = {"facilities", "youth", "training", "fitness", "medical"};
    for (const char* name : names) {
        panel->NextTarget();
        Settle();
        ExpectMatchesGolden(std::string("stadium-window-") + name);
    }
}

// A window blocked by the stadium's tier, and one previewing its next level on the ground.
TEST_P(StadiumScreenshotTest, ABlockedWindowAndAPreview)
{
    // The stadium stands at tier 3, so facilities at level 3 have caught up with it and may go no
    // further. The level is set before Build, so the scene is made with it.
    club->_facilitiesLevel = 3;
    ASSERT_NE(Build(), nullptr);
    panel->NextTarget();
    Settle();
    ExpectMatchesGolden("facility-windows-blocked");
    panel->NextTarget();
    Settle();
    panel->_youthDisplay->PreviewPressed();
    Settle();
    ASSERT_TRUE(panel->IsPreviewActive());
    ExpectMatchesGolden("facility-windows-preview");
}

TEST_P(StadiumScreenshotTest, WorksUnderWayShowTheirProgress)
{
    // The job is begun and aged before Build, so the scene is made with works already 45 days old.
    // One step back from the stadium wraps round to the medical centre.
    ASSERT_TRUE(ConstructionController::BeginNewConstructionJob(*club, ConstructionType::medical, 3, 1000, false, 1));
    user().constructionJobs.back()._daysPassed = 45;
    ASSERT_NE(Build(), nullptr);
    panel->PreviousTarget();
    Settle();
    ExpectMatchesGolden("stadium-fences");
}

TEST_P(StadiumScreenshotTest, TheUpgradePopUpsMatchTheirStoredImages)
{
    ASSERT_NE(Build(), nullptr);
    panel->PreviousTarget();
    panel->OnUpgradeMedical();
    Settle();
    ExpectMatchesGolden("facilities-upgrade-money");
    panel->facilitiesUpgradePopUp->Dismiss();
    Settle();

    club->GetFinanceController()._transferBudget = 1000;
    panel->OnUpgradeMedical();
    Settle();
    ExpectMatchesGolden("facilities-upgrade-coins-short");
    panel->facilitiesUpgradePopUp->Dismiss();
    Settle();

    ASSERT_TRUE(ConstructionController::BeginNewConstructionJob(*club, ConstructionType::medical, 3, 1000, false, 1));
    // The job was begun directly on ConstructionController, so the panel is told of it here before
    // the speed-up is asked for.
    panel->JobStarted(user().constructionJobs.back());
    panel->OnExpedite(ConstructionType::medical);
    Settle();
    ExpectMatchesGolden("facilities-upgrade-expedite");
    panel->facilitiesUpgradePopUp->Dismiss();
    Settle();

    auto* stadium = dynamic_cast<StadiumUpgrade_Popup*>(PanelManager::Instance->GetPanelByName("Stadium Upgrade PopUp"));
    ASSERT_NE(stadium, nullptr);
    stadium->BringIn();
    Settle();
    ExpectMatchesGolden("stadium-upgrade-preview");
}

// Two more seating rings planned on the stadium's window; then the training ground a level ahead.
TEST_P(StadiumScreenshotTest, ASeatingPlanAndTheTrainingPicture)
{
    Stadium_Panel* panel = Build();
    ASSERT_NE(panel, nullptr);
    panel->_stadiumDisplay->IncreasePressed();
    panel->_stadiumDisplay->IncreasePressed();
    Settle();
    ExpectMatchesGolden("seating-planned");
    club->_trainingLevel = 4;
    club->_youthLevel = 3;
    // Three steps from the stadium pass the facilities and the youth ground and stop at the
    // training ground.
    panel->NextTarget();
    panel->NextTarget();
    panel->NextTarget();
    Settle();
    ExpectMatchesGolden("training-ground-ahead");
}

// The stadium at its first, middle and top tier, and the next tier previewed.
TEST_P(StadiumScreenshotTest, TheTiersAndAPreviewMatchTheirStoredImages)
{
    ASSERT_NE(Build(), nullptr);
    for (int tier : {1, 4, 7}) {
        // This gives the first seating level of the tier: 1, 16 and 31 for tiers 1, 4 and 7. The
        // field is written directly, so ResetDisplays is called to make the picture follow.
        club->_stadiumLevel = static_cast<int8_t>(tier * 5 - 4);
        panel->_stadController->ResetDisplays();
        Settle();
        ExpectMatchesGolden("stadium-tier-" + std::to_string(tier));
    }
    club->_stadiumLevel = 12;
    panel->_stadController->ResetDisplays();
    panel->PreviewNextRank();
    Settle();
    ExpectMatchesGolden("stadium-preview");
}

INSTANTIATE_TEST_SUITE_P(Orientations, StadiumScreenshotTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });
