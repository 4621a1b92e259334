/*
 * Builds career and competition screens over a small fixed world and compares what is drawn with
 * stored pictures. Each test first puts the user, clubs or fixtures in place, then creates and
 * opens the screen, lets frames run until it has settled, and hands a picture name to Expect.
 * World, date and user are set in SetUp, because a changed name or date would alter the drawing.
 * Some tests also check texts or part states, which tells a wrong screen from a merely different
 * picture. The suite runs twice, once per orientation.
 */
#include "ui/DrawnHubWorld.h"
#include "screens/matchday/PlayedFixture.h"

#include "model/TRVUser.h"
#include "screens/career/CareerOptionsPanel.h"
#include "screens/career/CareerStatsPanel.h"
#include "screens/career/RecordsPanel.h"
#include "screens/matchday/CompetitionDisplay_Panel.h"
#include "screens/matchday/TransferRules.h"
#include "competitions/CompetitionManager.h"
#include "host/core/Localisation.h"
#include "host/ui/Dropdown.h"
#include "ui/hub/FitTexts.h"
#include "host/ui/Text.h"
#include "model/Utils.h"
#include "screens/career/UnemploymentHub.h"
#include "simulation/JobManager.h"
#include "screens/matchday/KnockoutDisplay.h"
#include "screens/services/MyProfilePanel.h"
#include "ui/framework/LayoutBuilder.h"

#include <gtest/gtest.h>

namespace {

// The pictures lie beside this source file, so the path follows __FILE__ and not the working
// directory.
std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

// The bracket, a spell's records and the profile of an unemployed user, of a fixed small world.
class CareerScreenshotTest : public DrawnHubWorld {
protected:
    // Calls HubWorld's set-up directly, then draws the screens with this suite's own date and
    // time.
    void SetUp() override
    {
        HubWorld::SetUp();
        DrawHarbourTownScreens({{2022, 3, 10}, 10, 0, 0});
        DateManager::SetDate({2022, 3, 10});
        user()._firstName = "Ada";
        user()._lastName = "Lowe";
        user()._nationality = "English";
    }

    // Adds a tie without a result; the caller passes it to Played to give it one. In the bracket
    // below, rounds 5, 6 and 7 are the quarter-finals, semi-final and final.
    Fixture& Tie(int round, Club& home, Club& away)
    {
        Fixture& f = AddFixture(home, away, {2022, 3, 1}, "UEFA_1");
        f._round = static_cast<uint8_t>(round);
        f._fixtureType = FixtureType::Champs;
        return f;
    }

    // Reset comes first so that fields not set here hold the record's reset values. The record win
    // is 4-0 in 2020, with the club itself as opponent, which spares the tests a second club.
    static TRVUserClubRecord Spell(const Club& club, int played, int points)
    {
        TRVUserClubRecord r;
        r.Reset();
        r._clubID = club._clubID;
        r._played = played;
        r._points = points;
        r.recordWinHomeScore = 4;
        r.recordWinAwayScore = 0;
        r.recordWinOpponent = club._clubID;
        r.recordWinSeason = 2020;
        return r;
    }

    void Expect(const std::string& name) { ExpectGolden(GoldenDir(), name); }
};

// Quarter-finals over two legs (one still to play, one won on penalties), a semi-final of one leg
// decided on penalties and a final to come.
TEST_P(CareerScreenshotTest, ABracketOfOneAndTwoLegsAndAShootOut)
{
    // Eight clubs are needed: the world's three and five more, so that no club stands in two
    // different pairings.
    std::vector<Club*> clubs{mine, rivalA, rivalB};
    while (clubs.size() < 8) clubs.push_back(&AddClub());
    Fixture& first = Played(Tie(5, *clubs[0], *clubs[1]), 2, 1);
    // The second leg swaps home and away and points at the first through _replay. It has no
    // result, so this pairing is still open.
    Tie(5, *clubs[1], *clubs[0])._replay = first._gameID;
    Fixture& other = Played(Tie(5, *clubs[2], *clubs[3]), 0, 0);
    Played(Tie(5, *clubs[3], *clubs[2]), 5, 4, 4, 3)._replay = other._gameID;
    Played(Tie(6, *clubs[4], *clubs[5]), 5, 4, 4, 3);
    Tie(7, *clubs[6], *clubs[7]);

    ui::ScreenLayout layout;
    layout.name = "BracketShot";
    layout.root = ui::MakePart(ui::PartKind::Image, "Bracket Backdrop", ui::Fill()).Style("Backdrop").Children({
        KnockoutDisplay::MakeBracket("Bracket", ui::Between({0.02f, 0.02f}, {0.98f, 0.98f})),
    });
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(layout, screens->gameObject(), landscape);
    // Bind finds the bracket by the name given to MakeBracket, and the competition id must be the
    // one Tie gives its fixtures, or the bracket would have none of them to show.
    KnockoutDisplay::Bind(built, "Bracket")->SetCompetition("UEFA_1");
    host::App::RunFrames(2);
    Expect("bracket");
}

TEST_P(CareerScreenshotTest, TheRecordsOfOneSpell)
{
    user()._playerClubRecords = {Spell(*rivalA, 20, 34)};
    user()._currentClubRecords = Spell(*mine, 6, 10);
    RecordsPanel* records = RecordsPanel::Create(screens->gameObject(), landscape);
    // The spell is chosen before the panel opens, so the first drawing already shows it.
    records->SetClubHistory(Spell(*rivalA, 20, 34));
    OpenDrawn(records);
    Expect("records-spell");
}

TEST_P(CareerScreenshotTest, TheProfileWithoutAClub)
{
    // The club is taken away before the panel is created, and no current spell is set, so the
    // profile has just the past one to show.
    GameController::Instance->_myClub = nullptr;
    user()._playerClubRecords = {Spell(*rivalA, 20, 34)};
    OpenDrawn(MyProfilePanel::Create(screens->gameObject(), landscape));
    Expect("profile-no-club");
}

// The career's spells, newest first, as the profile's history list shows them.
TEST_P(CareerScreenshotTest, TheCareerHistory)
{
    TRVUserClubRecord first = Spell(*rivalA, 20, 34);
    first._startDate = "7/1/2019";
    first._endDate = "6/30/2021";
    user()._playerClubRecords = {first};
    user()._currentClubRecords = Spell(*mine, 6, 10);
    // The current record is assigned first and then reached through the arrow; its start is the
    // day after the first spell's end.
    user()._currentClubRecords->_startDate = "7/1/2021";
    ui::ScreenLayout layout;
    layout.name = "HistoryShot";
    layout.root = ui::MakePart(ui::PartKind::Image, "History Backdrop", ui::Fill()).Style("Backdrop").Children({
        CareerStatsPanel::MakeList("History", ui::Between({0.05f, 0.05f}, {0.95f, 0.95f}), landscape),
    });
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(layout, screens->gameObject(), landscape);
    CareerStatsPanel* history = CareerStatsPanel::Bind(built, "History");
    FitTexts(built.root());
    history->PopulateHistory();
    host::App::RunFrames(30);
    // One past spell and the current one make two rows.
    ASSERT_EQ(history->Shown().size(), 2u);
    Expect("career-history");
}

// The career options of a user in a job, and the continental groups with a competition's rules
// from the browser.
TEST_P(CareerScreenshotTest, TheCareerOptions)
{
    OpenDrawn(CareerOptionsPanel::Create(screens->gameObject(), landscape));
    Expect("career-options");
}

// Both screens that show the user's coaching level write its name, never its term.
TEST_P(CareerScreenshotTest, TheCoachingLevelShowsByItsName)
{
    user().managerialRating = 3;
    const std::string term = user().GetCoachingLevelString();
    const std::string name = host::Localisation::Get(term);
    // If the term had no translation, Get's result could equal the term, and finding the name on
    // screen would prove nothing.
    ASSERT_NE(name, term);
    BasePanel* profile = MyProfilePanel::Create(screens->gameObject(), landscape);
    BasePanel* options = CareerOptionsPanel::Create(screens->gameObject(), landscape);
    OpenInOwnGroups(profile, options);
    for (BasePanel* screen : {profile, options}) {
        SCOPED_TRACE(screen->gameObject()->name());
        bool named = false;
        for (const host::Text* text : screen->gameObject()->GetComponentsInChildren<host::Text>(true)) {
            EXPECT_EQ(text->text().find("CoachingQualification"), std::string::npos) << text->text();
            // One matching text is enough per screen, while the check above applies to each text
            // found.
            named = named || text->text() == name;
        }
        EXPECT_TRUE(named);
    }
}

TEST_P(CareerScreenshotTest, TheContinentalGroupsAndTheTransferRules)
{
    // The cups must exist before the browser is created and asked for the continental groups.
    CompetitionManager::InitialiseCups();
    CompetitionDisplay_Panel* browser = CompetitionDisplay_Panel::Create(screens->gameObject(), landscape, "Competitions");
    TransferRules* rules = TransferRules::Create(screens->gameObject(), landscape);
    browser->transferRules = rules;
    OpenInOwnGroups(browser, rules);
    // The rules were opened along with the browser; they leave again so that the first picture
    // shows the browser alone.
    rules->Dismiss();
    host::App::RunFrames(30);
    // The value is the number of countries, one past the last country's index: with 20 countries
    // at 0 to 19, it is 20. That entry shows the continental groups.
    browser->_countryDropdown->SetValue(static_cast<int>(browser->CountryReference().size()));
    host::App::RunFrames(2);
    ASSERT_TRUE(browser->_clGroupsHolder->activeSelf());
    Expect("competitions-groups");

    Club& madrid = AddClub(Country::Spain, 1);
    // A league of two clubs is enough to give Spain's first tier an id that the rules can look up.
    AddBuiltInLeague(Country::Spain, 1, {&madrid, &AddClub(Country::Spain, 1)});
    ASSERT_TRUE(rules->SetCompetition(CompetitionManager::GetLeagueID(Country::Spain, 1), TransferRules::CompetitionInfoType::TransferRules));
    rules->BringIn();
    host::App::RunFrames(30);
    ASSERT_TRUE(rules->IsActive());
    EXPECT_EQ(rules->leagueRulesText->text(), Utils::GetLeagueForeignPolicyString(Country::Spain, 1));
    Expect("transfer-rules");
}

TEST_P(CareerScreenshotTest, TheHubOfAUserWithoutAClub)
{
    GameController::Instance->_myClub = nullptr;
    user()._prefCountry = Country::England;
    // The job list is shared static state: cleared before, so that no earlier offer is drawn, and
    // after, so that later tests start without offers.
    JobManager::ClearJobs();
    OpenDrawn(UnemploymentHub::Create(screens->gameObject(), landscape));
    Expect("no-club-hub");
    JobManager::ClearJobs();
}

// The parameter picks the orientation, and true names the run Portrait. The names are part of the
// test names, so each must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Orientations, CareerScreenshotTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

} // namespace
