/*
 * Renders club screens one at a time and compares each picture with a stored golden image, once
 * per screen orientation. SetUp builds the same town, date and squad before every test, then the
 * controller and the canvas, because the panels are created on that canvas. A test changes the
 * model first, creates and opens its panel, and then hands a screen name and a shot name to
 * Expect. A change made after a panel is open needs another frame before the next comparison.
 * Academy tests also fill static scholar arrays, which TearDown resets.
 */
#include "../DrawnHubWorld.h"

#include "model/Player.h"
#include "simulation/YouthManager.h"
#include "ui/club/AcademyManager_Panel.h"
#include "ui/club/ClubOverviewPanel.h"
#include "ui/club/TrainingGroundYouth_Panel.h"
#include "ui/club/YouthAcademyPanel.h"
#include "ui/club/PlayerStatsPanel.h"
#include "ui/club/SquadDisplay_Panel.h"
#include "ui/club/SquadInfoPanel.h"
#include "model/TRVUser.h"
#include "ui/club/SquadList_Panel.h"
#include "ui/club/TargetsExpectationsPanel.h"

#include <string>

namespace {

// The golden folder is found from this source file's own path, so the images belong beside the
// test and must move with it.
std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

} // namespace

// The squad's screens and the overview of a fixed club, drawn by the software renderer in each layout.
class ClubScreensScreenshotTest : public DrawnHubWorld {
protected:
    void SetUp() override
    {
        DrawnHubWorld::SetUp();
        DrawHarbourTown({{2021, 3, 4}, 9, 30, 0});
        const PlayingPosition positions[] = {PlayingPosition::GK, PlayingPosition::CB, PlayingPosition::CB, PlayingPosition::FB,
                                             PlayingPosition::CM, PlayingPosition::WM, PlayingPosition::CAM, PlayingPosition::CF,
                                             PlayingPosition::WF};
        // Everything that varies between players is computed from n, so each run draws the same
        // squad. The modulus mixes the ratings instead of letting them climb with the list: n = 3
        // gives 58 + 21 = 79, while n = 4 gives 58 + 28 % 25 = 61.
        int n = 0;
        for (PlayingPosition position : positions) {
            Player& player = AddPlayer(mine);
            player._position = position;
            player._overall = static_cast<float>(58 + (n * 7) % 25);
            player._playerName = "Player " + std::to_string(n + 1);
            player._nationality = "England";
            player._dateOfBirth = "1/1/1996";
            player._wage(1200 + 150 * n);
            player._morale = static_cast<float>(20 + 9 * n);
            player._fitness = static_cast<float>(55 + 5 * n);
            player._avatarID = 1000 + 37 * n;
            player._contractEnd = "30/06/2023";
            ++n;
        }
        // One injured and one banned player put both states into the squad. The fixed indices rely
        // on the loop above having added at least three players.
        mine->_squad._allPlayers[1]->_injuryIndex = 1;
        mine->_squad._allPlayers[2]->_banDuration = 1;
        CreateController();
        MakeScreens();
    }

    // Joins the two parts with a hyphen, so "squad-list" and "all" ask for "squad-list-all".
    // Renaming either part means renaming the stored image.
    void Expect(const std::string& screen, const std::string& shot) { ExpectGolden(GoldenDir(), screen + "-" + shot); }

    void TearDown() override
    {
        // The scholar arrays are static and hold plain pointers to this test's players, so they
        // are reset before the base class takes its world down.
        YouthManager::HardReset();
        DrawnHubWorld::TearDown();
    }

    // Five scholars in each year.
    void FillAcademy()
    {
        for (size_t i = 0; i < 5; ++i) {
            for (YouthManager::Year* year : {&YouthManager::firstYearScholars, &YouthManager::secondYearScholars}) {
                Player& scholar = AddPlayer(nullptr);
                // Scholars are added without a club, and their year is marked by a negative club
                // id instead: -20 for first years, -10 for second years. The id has to agree with
                // the array the scholar is stored in.
                scholar._clubID = year == &YouthManager::firstYearScholars ? -20 : -10;
                scholar._playerName = "Scholar " + std::to_string(scholar._pID);
                scholar._position = static_cast<PlayingPosition>(i * 2);
                scholar._overall = static_cast<float>(45 + 4 * i);
                scholar._dateOfBirth = "1/1/2004";
                scholar._avatarID = 3000 + 41 * scholar._pID;
                (*year)[i] = &scholar;
            }
        }
    }
};

TEST_P(ClubScreensScreenshotTest, TheList)
{
    auto* panel = SquadList_Panel::Create(screens->gameObject(), landscape);
    panel->SetClub(mine, 0);
    OpenDrawn(panel);
    Expect("squad-list", "all");
}

TEST_P(ClubScreensScreenshotTest, TheCards)
{
    OpenDrawn(SquadDisplay_Panel::Create(screens->gameObject(), landscape));
    Expect("squad-cards", "sections");
}

TEST_P(ClubScreensScreenshotTest, TheClubInfo)
{
    auto* panel = SquadInfoPanel::Create(screens->gameObject(), landscape);
    panel->SetClub(mine);
    OpenDrawn(panel);
    Expect("squad-info", "club");
}

TEST_P(ClubScreensScreenshotTest, TheOverviewOfTheBoardAndOfAJob)
{
    mine->_kitStyle = 2;
    rivalA->_clubName = "Eastfield Rovers";
    rivalA->_color1 = "8B1E3F";
    rivalA->_color2 = "F4D35E";
    rivalA->_kitStyle = 3;
    auto* panel = OpenDrawn(ClubOverviewPanel::Create(screens->gameObject(), landscape));
    Expect("club-overview", "board");
    // The same panel is reused for the second shot: it is pointed at the rival's job, brought in
    // again and given one frame to draw.
    panel->ShowClubJobID(rivalA->_clubID, 0);
    panel->BringIn(true);
    host::App::RunFrames(1);
    Expect("club-overview", "job");
}

TEST_P(ClubScreensScreenshotTest, TheBoardsTargets)
{
    // Clearing first leaves the three targets set below as the whole list, whatever the fixture
    // set up earlier.
    user().targets.ClearTargets();
    user().targets.SetNewTarget(TargetsController::TargetType::FinancialHealth, 3);
    user().targets.SetNewTarget(TargetsController::TargetType::LeagueTarget, 2);
    user().targets.SetNewTarget(TargetsController::TargetType::ImproveSquadRating, 70);
    TargetsExpectationsPanel* panel = TargetsExpectationsPanel::Create(screens->gameObject(), landscape);
    panel->UpdatePanel();
    host::App::RunFrames(1);
    Expect("targets", "season");
}

TEST_P(ClubScreensScreenshotTest, TheLeaguesTopScorers)
{
    for (size_t i = 0; i < mine->_squad._allPlayers.size(); ++i) {
        PlayerSeasonStats& season = mine->_squad._allPlayers[i]->GetSeasonStats();
        season._matchesPlayed = 12;
        // Multiplying by 5 modulo 11 gives the nine players different totals (0, 5, 10, 4, 9, 3,
        // 8, 2, 7), so no two tie on goals and the squad order differs from the scoring order.
        season._leagueGoals = static_cast<uint16_t>((i * 5) % 11);
        season._shots = static_cast<uint16_t>(20 + i);
        season._successfulPasses = static_cast<uint16_t>(100 + 10 * i);
        season._failedPasses = 40;
    }
    OpenDrawn(PlayerStatsPanel::Create(screens->gameObject(), landscape));
    Expect("player-stats", "goals");
}

TEST_P(ClubScreensScreenshotTest, TheAcademy)
{
    FillAcademy();
    auto* academy = OpenDrawn(YouthAcademyPanel::Create(screens->gameObject(), landscape));
    // FillAcademy must have run by now, since this slot is read straight from the static array. It
    // holds the second-year scholar rated 49.
    academy->OnSelectPlayer(YouthManager::secondYearScholars[1]);
    host::App::RunFrames(1);
    Expect("academy", "scholars");
}

TEST_P(ClubScreensScreenshotTest, TheAcademyManagersProspects)
{
    FillAcademy();
    OpenDrawn(AcademyManager_Panel::Create(screens->gameObject(), landscape));
    Expect("academy-manager", "second-years");
}

TEST_P(ClubScreensScreenshotTest, TheTrainingGroundAndAcademy)
{
    mine->_trainingLevel = 3;
    mine->_youthLevel = 2;
    OpenDrawn(TrainingGroundYouth_Panel::Create(screens->gameObject(), landscape));
    Expect("training-academy", "levels");
}

// The parameter is true for portrait and false for landscape, and the lambda turns it into a
// readable test name suffix.
INSTANTIATE_TEST_SUITE_P(Orientations, ClubScreensScreenshotTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });
