#include "DrawnHubWorld.h"

#include "host/sdl/TextTextureCache.h"
#include "host/ui/ProceduralArt.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "ui/hub/GameHubScene.h"
#include "ui/hub/HomeScreen_Panel.h"

#include <string>

namespace {

std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

} // namespace

// The hub of a fixed small world on a fixed date and device clock, drawn by the software renderer.
class HubScreenshotTest : public DrawnHubWorld {
protected:
    // The user's club `name` and two rivals in one league on `today`.
    void ClubAndRivals(const char* name, const char* colour1, const char* colour2, const host::Date& today)
    {
        mine = &Named(name, colour1, colour2);
        rival = &Named("Millbrook Rovers", "C1121F", "FDF0D5");
        third = &Named("Castle Vale", "2A9D8F", "E9C46A");
        league = &AddLeague({mine, rival, third});
        SetMyClub(*mine);
        DateManager::SetDate(today);
    }

    void BuildHub()
    {
        CreateController();
        GameHubScene::Build(landscape);
        host::App::RunFrames(3);
    }

    void ExpectMatchesGolden(const std::string& name) { ExpectGolden(GoldenDir(), name); }

    Club* mine = nullptr;
    Club* rival = nullptr;
    Club* third = nullptr;
    League* league = nullptr;

private:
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
    DrawScreen({{2021, 3, 4}, 9, 30, 0});
    const host::Date today{2020, 7, 20};
    ClubAndRivals("Harbour Town", "1D3557", "F1FAEE", today);
    AddFixture(*mine, *rival, today.AddDays(3), league->_compID);
    BuildHub();
    ExpectMatchesGolden("hub-rest");

    auto* home = dynamic_cast<HomeScreen_Panel*>(PanelManager::Instance->GetPanelByName("Home Screen"));
    ASSERT_NE(home, nullptr);
    home->AdvancePressed();
    ASSERT_TRUE(host::App::RunUntil([] { return DateManager::gameDate > host::Date(2020, 7, 20); }, 600));
    host::App::RunFrames(8);
    ASSERT_TRUE(home->_calendarDisplay->Tweening());
    ExpectMatchesGolden("hub-strip");
    GameController::Instance->HaltAdvance();
    EXPECT_TRUE(RunUntilStopped(2000));
}

// The last day of a season: a long club name beside the date, five results in the form and no next
// fixture, the new season's not drawn yet.
TEST_P(HubScreenshotTest, TheLastDayOfASeasonMatchesItsStoredImage)
{
    DrawScreen({{2021, 6, 7}, 9, 30, 0});
    const host::Date today{2021, 6, 7};
    ClubAndRivals("Langfield Wanderers", "6A040F", "FFBA08", today);
    struct Result {
        Club* away;
        int homeGoals;
        int awayGoals;
    };
    // Won, drawn, lost, won, won: every colour and the widest letter.
    const Result results[] = {{rival, 2, 0}, {third, 1, 1}, {rival, 0, 2}, {third, 3, 1}, {rival, 1, 0}};
    int daysBefore = 40;
    for (const Result& r : results) {
        Fixture& f = AddFixture(*mine, *r.away, today.AddDays(-daysBefore), league->_compID);
        f._homeScore = static_cast<uint8_t>(r.homeGoals);
        f._awayScore = static_cast<uint8_t>(r.awayGoals);
        f._played = true;
        mine->AddLeagueResult(r.homeGoals, r.awayGoals);
        r.away->AddLeagueResult(r.awayGoals, r.homeGoals);
        daysBefore -= 7;
    }
    BuildHub();
    ExpectMatchesGolden("hub-season-end");
    // Side by side in the fixtures block, each date is drawn clear of the next one, by at least
    // half the font's size.
    float lastRight = -1e9f;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("box " + std::to_string(i));
        host::GameObject* object = host::GameObject::Find("Fixture Date " + std::to_string(i));
        ASSERT_NE(object, nullptr);
        auto* date = object->GetComponent<host::Text>();
        ASSERT_NE(date, nullptr);
        EXPECT_FALSE(date->text().empty());
        const host::Rect box = host::RectTransform::Of(object)->WorldRect();
        const float scale = box.width / host::RectTransform::Of(object)->rect().width;
        const float drawn = date->CurrentLayout().width * scale;
        const float left = box.x + (box.width - drawn) / 2;
        EXPECT_GT(left, lastRight + date->DrawnFontSize() * scale / 2) << date->text();
        lastRight = left + drawn;
    }
}

INSTANTIATE_TEST_SUITE_P(Orientations, HubScreenshotTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });
