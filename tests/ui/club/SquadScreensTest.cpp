/*
 * Covers the squad list, its player rows, the squad's cards and the club information, from the
 * figures they show to where a press leads. The fixture's helpers add players with fixed everyday
 * values and set up loans from both clubs' sides, and a list is given its club before it opens.
 * Some tests call the static sorting and layout methods of the card panel directly, without a
 * screen. The last one sends real wheel input and steps frames to watch the list spring back.
 */
#include "ClubScreensWorld.h"

#include "host/core/App.h"
#include "host/core/Input.h"
#include "host/core/Log.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Image.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/Text.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/StaffType.h"
#include "screens/career/PlayerInfoEntry.h"
#include "simulation/SquadController.h"
#include "ui/club/SquadDisplay_Panel.h"
#include "ui/club/SquadInfoPanel.h"
#include "ui/club/SquadList_Panel.h"
#include "ui/framework/ScrollList.h"
#include "ui/hub/PlaceholderPanel.h"

#include <string>
#include <vector>

// The squad list, the squad's cards and the club's information over a small world.
class SquadScreensTest : public ClubScreensWorld {
protected:
    // Tests choose the position and rating, and the other values are the same for everyone so that
    // they do not affect a comparison. The name uses the player's ID and so differs between
    // players.
    Player& Add(Club* club, PlayingPosition position, float overall)
    {
        Player& player = AddPlayer(club);
        player._position = position;
        player._overall = overall;
        player._wage(1000);
        player._morale = 50;
        player._fitness = 90;
        player._dateOfBirth = "1/1/1995";
        player._playerName = "Player " + std::to_string(player._pID);
        return player;
    }

    // A player of `lender` out on loan at the first rival, on `wage` a week at his club.
    Player& LoanOut(Club* lender, int32_t wage)
    {
        // The player is registered with the borrowing rival and the lender keeps just a pointer in
        // its loaned-out list, so he appears on both sides as a real loan does.
        Player& player = Add(rivalA, PlayingPosition::CM, 60);
        player._transferState = 3;
        // Two wages are kept apart: this one is what the lender's row shows, and the 300 below is
        // what a row shows at the club that has him on loan.
        player._listedValue = wage;
        player._wage(300);
        lender->_squad._loanedOut.push_back(&player);
        return player;
    }

    // The club is set before the panel opens, so the first fill is already for the right one.
    SquadList_Panel* OpenList(Club* club)
    {
        auto* panel = SquadList_Panel::Create(screens->gameObject(), true);
        panel->SetClub(club, 0);
        OpenInOwnGroups(panel);
        return panel;
    }

    // Gives a visible marker for a missing label, which no expected text matches.
    static std::string Text(host::Text* text) { return text ? text->text() : "<none>"; }
};

// With no players there is nothing to average, so the figures must fall back to 0 and the
// availability to 0/0 with its message on.
TEST_F(SquadScreensTest, AnEmptyClubShowsZerosAnOkayMoraleAndNoneAvailable)
{
    SquadList_Panel* panel = OpenList(mine);
    EXPECT_EQ(Text(panel->totalPlayersText), "0");
    EXPECT_EQ(Text(panel->averageText), "0");
    EXPECT_EQ(Text(panel->TopBaroverallSquadFitnessText), "0");
    EXPECT_EQ(Text(panel->best11Rating), "0");
    EXPECT_EQ(Text(panel->playersAvailable), "0/0");
    EXPECT_TRUE(panel->playerAvailabilityMsg->activeSelf());
    // Exactly one morale state may be lit, and for an empty squad it is the middle one at index 2.
    for (size_t state = 0; state < panel->squadMoraleStates.size(); ++state)
        EXPECT_EQ(panel->squadMoraleStates[state]->activeSelf(), state == 2) << state;
    EXPECT_EQ(panel->RowCount(), 0);
}

// With no such manager there is no second squad to choose, so the button bar is hidden. The target
// is searched for inside the text because other wording surrounds it.
TEST_F(SquadScreensTest, WithoutAnUnder23ManagerTheListIsAllWithTheDefaultTarget)
{
    Add(mine, PlayingPosition::GK, 70);
    SquadList_Panel* panel = OpenList(mine);
    EXPECT_EQ(panel->squadList, SquadList_Panel::SquadList::All);
    EXPECT_FALSE(panel->squadButtonBar->activeSelf());
    EXPECT_NE(Text(panel->maxSquadSizeText).find(std::to_string(mine->_squadController->GetTargetSquadSize())), std::string::npos);
    EXPECT_TRUE(panel->managersReportBtn->activeSelf());
}

// The target size is read before the manager is added, since his arrival raises it by 16.
TEST_F(SquadScreensTest, AnUnder23ManagerOpensOnTheFirstTeamAndOffersTheKinds)
{
    for (int i = 0; i < 3; ++i) Add(mine, PlayingPosition::CM, 70);
    const int target = mine->_squadController->GetTargetSquadSize();
    AddStaff(*mine, StaffType::U23Manager, 62, 2);
    SquadList_Panel* panel = OpenList(mine);
    EXPECT_EQ(panel->squadList, SquadList_Panel::SquadList::FirstTeam);
    EXPECT_TRUE(panel->squadButtonBar->activeSelf());
    EXPECT_EQ(Text(panel->u23Rating), "62");
    EXPECT_EQ(mine->_squadController->GetTargetSquadSize(), target + 16);
    // Switching the squad swaps the two information blocks, so one must go off as the other comes
    // on.
    panel->OnShowU23Squad();
    EXPECT_FALSE(panel->mainSquadInfo->activeSelf());
    EXPECT_TRUE(panel->u23SquadInfo->activeSelf());
}

// The managers' report belongs to the user's own club, so its button is off for a rival's list.
TEST_F(SquadScreensTest, AnotherClubsListHidesTheReportButton)
{
    Add(rivalA, PlayingPosition::CB, 70);
    SquadList_Panel* panel = OpenList(rivalA);
    EXPECT_EQ(Text(panel->teamName), rivalA->_clubName);
    EXPECT_FALSE(panel->managersReportBtn->activeSelf());
}

// Two players at the club and one on loan make three. The loaned one and the injured one are
// unavailable, which leaves 1/3.
TEST_F(SquadScreensTest, LoanedOutPlayersCountAndFollowTheListForAllOnly)
{
    Player& injured = Add(mine, PlayingPosition::CB, 70);
    injured._injuryIndex = 1;
    injured._banDuration = 2;
    Add(mine, PlayingPosition::GK, 75);
    LoanOut(mine, 2500);
    SquadList_Panel* panel = OpenList(mine);
    EXPECT_EQ(Text(panel->totalPlayersText), "3");
    EXPECT_EQ(Text(panel->playersLoanedOut), "1");
    EXPECT_EQ(Text(panel->playersInjured), "1");
    EXPECT_EQ(Text(panel->playersSuspended), "1");
    // Injured and suspended at once is one player unavailable.
    EXPECT_EQ(Text(panel->playersAvailable), "1/3");
    // The loaned player has a row too, because without an under-23 manager the list is the one for
    // all.
    EXPECT_EQ(panel->RowCount(), 3);
}

// The two limits apply separately: 60 players are cut to 50 and 55 loans to 50, which gives 100
// rows. Ratings run from 40 to 69 and then start again, so players 0 and 30 both have 40 and ties
// are certain to occur.
TEST_F(SquadScreensTest, SixtyPlayersShowFiftyRowsAndFiftyMoreOnLoanForAll)
{
    for (int i = 0; i < 60; ++i) Add(mine, PlayingPosition::CM, static_cast<float>(40 + i % 30));
    for (int i = 0; i < 55; ++i) LoanOut(mine, 1000);
    SquadList_Panel* panel = OpenList(mine);
    ASSERT_EQ(panel->squadList, SquadList_Panel::SquadList::All);
    EXPECT_EQ(panel->RowCount(), 100);
    // The list is ordered by rating, ties in registration order.
    const std::vector<Player*> listed = panel->ListedPlayers();
    // Comparing neighbours is enough to prove the whole order. For equal ratings the lower ID must
    // come first.
    for (size_t i = 1; i < listed.size(); ++i) {
        ASSERT_GE(listed[i - 1]->_overall, listed[i]->_overall);
        if (listed[i - 1]->_overall == listed[i]->_overall) {
            EXPECT_LT(listed[i - 1]->_pID, listed[i]->_pID);
        }
    }
    panel->ClearOnReturnHome();
    EXPECT_EQ(panel->RowCount(), 0);
}

// ---- The rows.

class PlayerRowTest : public SquadScreensTest {
protected:
    // Passes no callback, so a press on this row takes the row's default path.
    PlayerInfoEntry* Row(Player& player)
    {
        PlayerInfoEntry* row = PlayerInfoEntry::Create(screens->gameObject(), true);
        row->SetPlayer(&player, true, nullptr);
        return row;
    }
};

// Both loans get the amber background, and only the wage differs: 2,500 from the lender's side and
// 300 at the club that has the player. The texts are searched because they hold more than the
// number.
TEST_F(PlayerRowTest, ALoanedPlayersWageAndBackground)
{
    const host::Color amber(1, 0.85f, 0, 1);
    struct Case {
        const char* what;
        bool atMyClub;
        const char* wage;
    } cases[] = {{"loaned out by the user's club shows his contract wage", false, "2,500"},
                 {"on loan at the user's club shows his wage", true, "300"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player& player = LoanOut(mine, 2500);
        // Moving the player to the user's club while he is still marked as loaned turns the case
        // round: he is now on loan here.
        if (c.atMyClub) player.SetClub(mine);
        PlayerInfoEntry* row = Row(player);
        EXPECT_NE(Text(row->_wageText).find(c.wage), std::string::npos) << Text(row->_wageText);
        EXPECT_EQ(row->backgroundColour->color(), amber);
    }
}

// Goals are summed, 5 in the league and 2 elsewhere giving 7(5). Appearances are not: the 20
// stands as it is, with the 3 from the bench in brackets.
TEST_F(PlayerRowTest, SeasonFiguresShowAllGoalsWithTheLeaguesInBrackets)
{
    Player& player = Add(mine, PlayingPosition::CF, 70);
    PlayerSeasonStats& season = player.GetSeasonStats();
    season._leagueGoals = 5;
    season._nlGoals = 2;
    season._matchesPlayed = 20;
    season._subbedOn = 3;
    PlayerInfoEntry* row = Row(player);
    EXPECT_EQ(Text(row->_goalsText), "7(5)");
    EXPECT_EQ(Text(row->_appearancesText), "20(3)");
    EXPECT_EQ(Text(row->_positionText), "CF");
}

// The order of the three presses matters. The plain row comes last because it hands the player to
// the information screen, and the checks before it need that screen to be still without one.
TEST_F(PlayerRowTest, APressGoesToTheCallbackOrTheInformationScreenNeverInAnEditorRow)
{
    Player& player = Add(mine, PlayingPosition::CM, 70);
    auto* info = PlaceholderPanel::Create(screens->gameObject(), true, "Player Info", "PlayerInfo", ui::ScreenKind::PlayerInfoPanel);
    OpenInOwnGroups(info);
    Player* chosen = nullptr;
    PlayerInfoEntry* withCallback = PlayerInfoEntry::Create(screens->gameObject(), true);
    withCallback->SetPlayer(&player, true, [&chosen](Player* p) { chosen = p; });
    withCallback->Pressed();
    EXPECT_EQ(chosen, &player);
    EXPECT_EQ(info->SubjectPlayer(), nullptr);
    EXPECT_EQ(withCallback->backgroundColour->color(), host::Color(1, 245.0f / 255.0f, 0, 1));

    PlayerInfoEntry* editor = Row(player);
    // The row knows it is in the editor by its object's name, so it must be renamed before the
    // press. The press then changes neither the screen nor the background.
    editor->gameObject()->SetName("Editor Row");
    editor->Pressed();
    EXPECT_EQ(info->SubjectPlayer(), nullptr);
    EXPECT_EQ(editor->backgroundColour->color(), editor->GetDfeaultBackgroundColour());

    Row(player)->Pressed();
    EXPECT_EQ(info->SubjectPlayer(), &player);
}

// ---- The cards.

TEST_F(SquadScreensTest, CardSectionsSortByPositionNameThenRating)
{
    // The players are added out of order, and the back has the highest rating, so that neither the
    // order of adding nor the rating alone could give the expected result.
    Player& fb = Add(mine, PlayingPosition::FB, 90);
    Player& cbLow = Add(mine, PlayingPosition::CB, 60);
    Player& cbHigh = Add(mine, PlayingPosition::CB, 80);
    Player& gkLow = Add(mine, PlayingPosition::GK, 50);
    Player& gkHigh = Add(mine, PlayingPosition::GK, 70);
    Player& none = Add(mine, PlayingPosition::None, 99);
    const auto sections = SquadDisplay_Panel::Sections(mine->_squad._allPlayers);
    EXPECT_EQ(sections[0], (std::vector<Player*>{&gkHigh, &gkLow}));
    // CB comes before FB by name although the FB is rated 90. Rating decides only between the two
    // centre backs.
    EXPECT_EQ(sections[1], (std::vector<Player*>{&cbHigh, &cbLow, &fb}));
    EXPECT_TRUE(sections[2].empty());
    // A player without a position still gets a card, in the last section, and is not dropped.
    EXPECT_EQ(sections[3], (std::vector<Player*>{&none}));
}

TEST_F(SquadScreensTest, CardGridsStackWithFiftyBetweenSections)
{
    // The sizes make the first width an exact fit: 640 less 20 of padding is 620, which is three
    // cells of 200 and two gaps of 10. The narrow and the negative width must still give one
    // column, since the rows are found by dividing by it.
    host::GridLayoutGroup grid;
    grid.cellSize = {200, 300};
    grid.spacing = {10, 20};
    grid.padding.left = grid.padding.right = 10;
    struct Case {
        float width;
        int columns;
    } cases[] = {{640, 3}, {100, 1}, {-5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const auto places = SquadDisplay_Panel::Arrange(c.width, grid, {4, 0, 3, 1});
        EXPECT_EQ(places[0].columns, c.columns);
        // Rows are rounded up and gaps are counted per full row, so a full last row adds a gap as
        // well. With three columns, 4 cards take 600 + 20 = 620 and 3 cards take 300 + 20 = 320.
        const auto height = [&](int n) { return 300.0f * static_cast<float>((n + c.columns - 1) / c.columns) + 20.0f * static_cast<float>(n / c.columns); };
        EXPECT_FLOAT_EQ(places[0].gridHeight, height(4));
        EXPECT_FLOAT_EQ(places[1].gridHeight, 0);
        // The empty section's heading sits 50 below the one before, the next 50 below that.
        EXPECT_FLOAT_EQ(places[1].offset, height(4) + 50);
        EXPECT_FLOAT_EQ(places[2].offset, places[1].offset + 50);
        // The entry after the four sections holds the end of the whole stack. With three columns
        // that is 620 + 320 + 300 plus four times 50, so 1440.
        EXPECT_FLOAT_EQ(places[4].offset, height(4) + height(3) + height(1) + 200);
    }
}

// The bring-in clears the old cards at once and builds the new ones a frame later, so the list is
// empty in between. Code that reads the entries right after a bring-in finds none.
TEST_F(SquadScreensTest, CardsAreBuiltOnTheFirstFrameAfterTheBringIn)
{
    for (PlayingPosition p : {PlayingPosition::GK, PlayingPosition::CB, PlayingPosition::CM, PlayingPosition::CF})
        Add(mine, p, 70);
    auto* panel = SquadDisplay_Panel::Create(screens->gameObject(), true);
    OpenInOwnGroups(panel);
    EXPECT_EQ(panel->_entries.size(), 4u);
    panel->BringIn(true);
    EXPECT_TRUE(panel->_entries.empty());
    host::App::RunFrames(1);
    EXPECT_EQ(panel->_entries.size(), 4u);
}

// The player stays in his squad, so the missing cards come from the missing club and not from an
// empty squad.
TEST_F(SquadScreensTest, WithoutAClubThereAreNoCards)
{
    Add(mine, PlayingPosition::GK, 70);
    GameController::Instance->SetClub(nullptr, false, false, false);
    auto* panel = SquadDisplay_Panel::Create(screens->gameObject(), true);
    OpenInOwnGroups(panel);
    EXPECT_TRUE(panel->_entries.empty());
}

// The same card is pressed twice, without and then with an information screen. The second press
// succeeds because the screen is looked up at the press and not when the card is made.
TEST_F(SquadScreensTest, ACardPressedWithoutAnInformationScreenIsLoggedAndDoesNothing)
{
    Player& player = Add(mine, PlayingPosition::GK, 70);
    SquadDisplayPanel_Entry* card = SquadDisplayPanel_Entry::Create(screens->gameObject(), true);
    card->SetPlayer(&player);
    // Counts start from zero here, so the one warning can only come from the press.
    host::Log::ResetCounts();
    card->Pressed();
    EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), 1);
    // Whatever else sits in the group, only the information screen is handed the player.
    auto* info = PlaceholderPanel::Create(screens->gameObject(), true, "Player Info", "PlayerInfo", ui::ScreenKind::PlayerInfoPanel);
    OpenInOwnGroups(info);
    card->Pressed();
    EXPECT_EQ(info->SubjectPlayer(), &player);
}

// The first colour goes to the shirts and the second to their numbers. A rival is used, so the
// user's own colours would show up as an error.
TEST_F(SquadScreensTest, TheClubInfoShowsTheListedClubsColours)
{
    rivalB->_color1 = "1D3557";
    rivalB->_color2 = "F1FAEE";
    auto* info = SquadInfoPanel::Create(screens->gameObject(), true);
    info->SetClub(rivalB);
    OpenInOwnGroups(info);
    EXPECT_EQ(Text(info->clubName), rivalB->_clubName);
    for (host::Image* shirt : info->clubShirts) EXPECT_EQ(shirt->color(), Utils::HexToColor("1D3557"));
    for (host::Text* number : info->clubShirtsText) EXPECT_EQ(number->color(), Utils::HexToColor("F1FAEE"));
}

// A long wheel turn past the end of the list keeps its last rows in view and springs back to
// the end.
TEST_F(SquadScreensTest, AWheelTurnPastTheEndOfTheListSpringsBack)
{
    // Twelve rows must be taller than the view, otherwise there is no end to scroll past. The
    // assertion below stops the test if the layout changes that.
    for (int i = 0; i < 12; ++i) Add(mine, PlayingPosition::CM, 60);
    SquadList_Panel* panel = OpenList(mine);
    auto* scroll = panel->_playerList->GetComponent<host::ScrollRect>();
    host::RectTransform* content = scroll->content();
    const host::Rect view = host::RectTransform::Of(panel->_playerList->gameObject())->WorldRect();
    // The furthest resting offset: the content's height less the view's, at which the last row
    // touches the bottom edge.
    const float end = content->rect().height - view.height;
    ASSERT_GT(end, 0.0f);
    // The wheel turn is placed at the middle of the view so that the list under the pointer
    // receives it.
    host::Input::InjectScroll({view.x + view.width / 2, view.y + view.height / 2}, {0, -60});
    // A single step catches the overshoot before the spring has brought the content back. The 60
    // frames further down give it the time to settle.
    host::App::Step();
    EXPECT_GT(content->anchoredPosition().y, end);
    EXPECT_LT(content->anchoredPosition().y, end + view.height) << "the last rows stay in view";
    host::App::RunFrames(60);
    EXPECT_NEAR(content->anchoredPosition().y, end, 0.5f);
}
