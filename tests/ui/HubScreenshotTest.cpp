#include "HubWorld.h"
#include "support/GoldenImage.h"

#include "host/sdl/TextTextureCache.h"
#include "host/ui/ProceduralArt.h"
#include "ui/hub/GameHubScene.h"
#include "ui/hub/HomeScreen_Panel.h"

namespace {

std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

} // namespace

// The hub of a fixed small world on a fixed date and device clock, drawn by the software renderer.
class HubScreenshotTest : public HubWorld, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override
    {
        HubWorld::TearDown();
        host::UiSystem::Uninstall();
        host::TextTextureCache::Clear();
        host::ProceduralArt::Clear();
        DataManager::Landscape = true;
    }

    Club& Named(const char* name, const char* colour1, const char* colour2)
    {
        Club& club = AddClub();
        club._clubName = name;
        club._color1 = colour1;
        club._color2 = colour2;
        return club;
    }
};

// At rest, then halfway through the first day's step in July (the transfer window is open), with
// the club's next opponent on one cell.
TEST_P(HubScreenshotTest, AtRestAndMidStepMatchStoredImages)
{
    const bool landscape = !GetParam();
    if (!landscape) host::Screen::SetOrientation(host::ScreenOrientation::Portrait);
    DataManager::Landscape = landscape;
    host::SoftwareRenderBackend backend(landscape ? 960 : 540, landscape ? 540 : 960);
    ASSERT_TRUE(backend.IsValid());
    host::UiSystem::Install(&backend);
    host::Clock::SetNowSource([] { return host::LocalDateTime{{2021, 3, 4}, 9, 30, 0}; });

    Club& mine = Named("Harbour Town", "1D3557", "F1FAEE");
    Club& rival = Named("Millbrook Rovers", "C1121F", "FDF0D5");
    Club& third = Named("Castle Vale", "2A9D8F", "E9C46A");
    League& league = AddLeague({&mine, &rival, &third});
    SetMyClub(mine);
    const host::Date today{2020, 7, 20};
    DateManager::SetDate(today);
    AddFixture(mine, rival, today.AddDays(3), league._compID);
    CreateController();
    GameHubScene::Build(landscape);
    host::App::RunFrames(3);
    const std::string orientation = landscape ? "landscape" : "portrait";
    golden::ExpectMatchesGolden(backend, GoldenDir(), "hub-rest-" + orientation + ".png");

    auto* home = dynamic_cast<HomeScreen_Panel*>(PanelManager::Instance->GetPanelByName("Home Screen"));
    ASSERT_NE(home, nullptr);
    home->AdvancePressed();
    ASSERT_TRUE(host::App::RunUntil([] { return DateManager::gameDate > host::Date(2020, 7, 20); }, 600));
    host::App::RunFrames(8);
    ASSERT_TRUE(home->_calendarDisplay->Tweening());
    golden::ExpectMatchesGolden(backend, GoldenDir(), "hub-strip-" + orientation + ".png");
    GameController::Instance->HaltAdvance();
    EXPECT_TRUE(RunUntilStopped(2000));
}

// The last day of a season: a long club name beside the date, five results in the form and no next
// fixture, the new season's not drawn yet.
TEST_P(HubScreenshotTest, TheLastDayOfASeasonMatchesItsStoredImage)
{
    const bool landscape = !GetParam();
    if (!landscape) host::Screen::SetOrientation(host::ScreenOrientation::Portrait);
    DataManager::Landscape = landscape;
    host::SoftwareRenderBackend backend(landscape ? 960 : 540, landscape ? 540 : 960);
    ASSERT_TRUE(backend.IsValid());
    host::UiSystem::Install(&backend);
    host::Clock::SetNowSource([] { return host::LocalDateTime{{2021, 6, 7}, 9, 30, 0}; });

    Club& mine = Named("Langfield Wanderers", "6A040F", "FFBA08");
    Club& rival = Named("Millbrook Rovers", "C1121F", "FDF0D5");
    Club& third = Named("Castle Vale", "2A9D8F", "E9C46A");
    League& league = AddLeague({&mine, &rival, &third});
    SetMyClub(mine);
    const host::Date today{2021, 6, 7};
    DateManager::SetDate(today);
    struct Result {
        Club* away;
        int homeGoals;
        int awayGoals;
    };
    // Won, drawn, lost, won, won: every colour and the widest letter.
    const Result results[] = {{&rival, 2, 0}, {&third, 1, 1}, {&rival, 0, 2}, {&third, 3, 1}, {&rival, 1, 0}};
    int daysBefore = 40;
    for (const Result& r : results) {
        Fixture& f = AddFixture(mine, *r.away, today.AddDays(-daysBefore), league._compID);
        f._homeScore = static_cast<uint8_t>(r.homeGoals);
        f._awayScore = static_cast<uint8_t>(r.awayGoals);
        f._played = true;
        mine.AddLeagueResult(r.homeGoals, r.awayGoals);
        r.away->AddLeagueResult(r.awayGoals, r.homeGoals);
        daysBefore -= 7;
    }
    CreateController();
    GameHubScene::Build(landscape);
    host::App::RunFrames(3);
    golden::ExpectMatchesGolden(backend, GoldenDir(), std::string("hub-season-end-") + (landscape ? "landscape" : "portrait") + ".png");
}

INSTANTIATE_TEST_SUITE_P(Orientations, HubScreenshotTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });
