/*
 * Draws the fixtures screen, a league table and the day's fixtures for a league of ten clubs, and
 * compares four frames in either orientation with stored images. The set-up fixes what the
 * pictures depend on: the device's clock, the game's date, and the clubs' names, colours and
 * figures. The tests check the data a screen holds before comparing its picture, so a wrong list
 * can be told from a wrong drawing.
 */
#include "DrawnHubWorld.h"

#include "host/ui/Button.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Text.h"
#include "screens/matchday/FixtureList.h"
#include "screens/matchday/FixturesResultsDisplay_Panel.h"
#include "ui/framework/ManagedScrollList.h"
#include "screens/matchday/LeagueEntry.h"
#include "screens/matchday/LeagueTable_Display.h"
#include "screens/matchday/TodaysFixturesPanel.h"
#include "ui/hub/GameHubScene.h"

#include <string>

namespace {

// Built from the path the compiler was given for this source, so the images are looked up in the
// source tree when the test runs.
std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

// Names and colours are paired by index, and the set-up reads ten of both; a new club needs an
// entry in either array.
const char* kNames[] = {"Harbour Town", "Millbrook Rovers", "Castle Vale", "Ashford United", "Kingsbridge",
                        "Port Ellis", "Redcliffe", "Stonegate", "Westmoor", "Hollins Park"};
const char* kColours[] = {"1D3557", "C1121F", "2A9D8F", "F4A261", "6A4C93", "264653", "E63946", "457B9D", "8AB17D", "B5838D"};

} // namespace

// The fixtures screen opened from the hub, a league table and the day's fixtures of a fixed small
// world, drawn by the software renderer.
class FixtureScreensScreenshotTest : public DrawnHubWorld {
protected:
    void SetUp() override
    {
        DrawnHubWorld::SetUp();
        // The renderer has to be in place before anything is drawn. The device's clock, in March
        // 2021, is separate from the game's date in October 2020.
        DrawScreen({{2021, 3, 4}, 9, 30, 0});
        DateManager::SetDate(today);
        CompetitionManager::InitialiseCups();
        std::vector<Club*> clubs;
        for (int i = 0; i < 10; ++i) {
            Club& club = AddClub(Country::England, 2);
            club._clubName = kNames[i];
            club._color1 = kColours[i];
            club._color2 = "F1FAEE";
            club.GetLeagueInfo().played = 10;
            club.GetLeagueInfo().won = 9 - i;
            club.GetLeagueInfo().lost = i;
            // Club 2, for example, gets 7 wins, 2 defeats and 21 points. Points fall by three from
            // one club to the next, so the table keeps the order of kNames.
            club.GetLeagueInfo().points = 3 * (9 - i);
            club._leagueRank = static_cast<int8_t>(i + 1);
            // Gives the table all three kinds of movement in turn: club 0 is 1st and was 2nd, club
            // 1 is 2nd and was 1st, club 2 is 3rd as before.
            club._oldRank = static_cast<int8_t>(i % 3 == 0 ? i + 2 : i % 3 == 1 ? i : i + 1);
            clubs.push_back(&club);
        }
        AddBuiltInLeague(Country::England, 2, clubs);
        SetMyClub(*clubs[0]);
        // Last week 0 met 1, 2 met 3 and so on; today 1 meets 2, 3 meets 4, and the remainder by
        // 10 brings 9 round to 0. Every club thus plays once on either day.
        for (int i = 0; i < 5; ++i) {
            ::AddPlayedFixture("E_2", *clubs[2 * i], *clubs[2 * i + 1], today.AddDays(-7), 2, i % 3);
            ::AddFixture("E_2", *clubs[2 * i + 1], *clubs[(2 * i + 2) % 10], today);
        }
        Fixture& cup = ::AddPlayedFixture("E_1C", *clubs[0], *clubs[5], today.AddDays(-3), 5, 4, 3);
        cup._homePenalties = 4;
        cup._awayPenalties = 3;
        ::AddFixture("E_1C", *clubs[0], *clubs[7], today.AddDays(10), 4);
        CreateController();
    }

    void Expect(const std::string& screen) { ExpectGolden(GoldenDir(), screen); }

    const host::Date today{2020, 10, 3};
};

// The hub's nav button opens the fixtures screen in place of its placeholder: the user's club's
// fixtures of every competition, then a cup with its round headings.
TEST_P(FixtureScreensScreenshotTest, TheFixturesScreenFromTheHub)
{
    // The screen is registered before Build, so that the hub has it when the button is pressed.
    GameHubScene::RegisterScreen(ui::ScreenKind::FixturesResultsPanel, [](host::GameObject* parent, bool wide) {
        return FixturesResultsDisplay_Panel::Create(parent, wide);
    });
    GameHubScene::Build(landscape);
    host::App::RunFrames(3);
    host::GameObject::Find("Nav Fixtures")->GetComponent<host::Button>()->Press();
    host::App::RunFrames(30);
    auto* fixtures = dynamic_cast<FixturesResultsDisplay_Panel*>(PanelManager::Instance->GetPanelByName("Fixtures"));
    ASSERT_NE(fixtures, nullptr);
    EXPECT_EQ(fixtures->CompetitionIDs(), (std::vector<std::string>{host::Localisation::Get("Allcomps"), "E_2", "E_1C"}));
    // Two league matches, against clubs 1 and 9, and two cup ties. The list of all competitions
    // has no round headings, or the count would be higher.
    ASSERT_EQ(fixtures->fixtureList->Shown().size(), 4u);
    auto* scroll = fixtures->fixtureList->_fixtureDisplay;
    EXPECT_EQ(scroll->Count(), 4) << scroll->IsInitialised() << " " << scroll->MaxItemCount() << " " << scroll->ElementSize();
    Expect("fixtures");

    // Index 2 is "E_1C" in the ids checked above.
    fixtures->competitionDropdown->SetValue(2);
    host::App::RunFrames(2);
    Expect("fixtures-cup");
}

TEST_P(FixtureScreensScreenshotTest, ALeagueTableAndTheDaysFixtures)
{
    MakeScreens();
    TodaysFixturesPanel* todays = TodaysFixturesPanel::Create(screens->gameObject(), landscape);
    PanelGroup group;
    group.m_groupID = "MatchDay";
    group.m_panels = {todays};
    manager->m_panelGroups.push_back(group);
    LeagueTable_Display* table = LeagueTable_Display::Create(screens->gameObject(), landscape);
    table->SetCountry(Country::England);
    table->SetTier(2);
    host::App::RunFrames(2);
    ASSERT_EQ(table->Rows().size(), 10u);
    Expect("league-table");
    // Removing the parent takes the table with it at once, so the second picture does not show the
    // first.
    host::Object::DestroyImmediate(table->gameObject()->parent());

    // front() needs a match today; the set-up adds five. The fixture is set before the panel is
    // brought in.
    GameController::Instance->_todaysFixture = FixtureManager::GetFixturesForCompetitionForDate("E_2", today).front();
    todays->BringIn();
    host::App::RunFrames(30);
    EXPECT_EQ(todays->Shown().size(), 5u);
    Expect("todays-fixtures");
}

// The parameter is true for portrait, and the names given here replace the bare index in the
// test's name.
INSTANTIATE_TEST_SUITE_P(Orientations, FixtureScreensScreenshotTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });
