/*
 * Opens the club overview and the screens it leads to over a small world, changes the model or the
 * chosen club, and reads back the texts, active flags and panel states. The fixtures build the
 * shared world first and then create their panels under its screens object. A change to the model
 * reaches the overview when it is brought in again, so most overview tests follow a pattern of
 * change, reopen, check. Button tests first dismiss the target screen and let frames run, so that
 * a later active state comes from the press. The last fixture covers the board's targets, whose
 * rows are refreshed by direct calls instead of by opening a panel.
 */
#include "ClubScreensWorld.h"

#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Text.h"
#include "model/Player.h"
#include "model/StaffType.h"
#include "screens/services/KitColorer.h"
#include "screens/services/KitEditor.h"
#include "model/TRVUser.h"
#include "model/TargetsController.h"
#include "screens/media/InterviewPanel.h"
#include "screens/media/ResignPopup.h"
#include "simulation/GameController.h"
#include "ui/club/ClubOverviewPanel.h"
#include "ui/club/TargetsExpectationsPanel.h"
#include "ui/stadium/FanbaseCampaignsPanel.h"
#include "ui/stadium/StadiumFacilities_Panel.h"
#include "host/ui/Button.h"
#include "host/core/GameObject.h"

#include <string>

// A club's overview in its three uses, over a small world.
class ClubOverviewTest : public ClubScreensWorld {
protected:
    // The panel is already open when a test body starts, so the first checks of a test can read it
    // without a Reopen.
    void SetUp() override
    {
        // The base comes first: it makes the screens object the panel is created under and the
        // clubs it shows.
        ClubScreensWorld::SetUp();
        panel = ClubOverviewPanel::Create(screens->gameObject(), true);
        OpenInOwnGroups(panel);
    }

    // Brings the open panel in again so that it picks up what the test has changed since, then
    // runs two frames before anything is checked.
    void Reopen()
    {
        panel->BringIn(true);
        host::App::RunFrames(2);
    }

    static std::string Text(host::Text* text) { return text ? text->text() : "<none>"; }

    // Counts the kits whose own object is switched on: 1 for a style the panel has, 0 for a style
    // out of range.
    static int ShownKits(const ClubOverviewPanel& p)
    {
        int shown = 0;
        for (const KitColorer* kit : p.Kits) shown += kit->gameObject()->activeSelf() ? 1 : 0;
        return shown;
    }

    ClubOverviewPanel* panel = nullptr;
};

// Runs the uses one after another on the same panel: own club, editor, job offer, own club again.
// Each switch must therefore also undo the buttons that the use before it left on.
TEST_F(ClubOverviewTest, TheThreeUsesChooseTheirClubAndButtons)
{
    EXPECT_EQ(panel->club, mine);
    for (host::GameObject* button : panel->jobBtns) EXPECT_FALSE(button->activeSelf());
    for (host::GameObject* button : panel->editorBtns) EXPECT_FALSE(button->activeSelf());
    ASSERT_NE(panel->facilitiesBtn, nullptr);
    EXPECT_TRUE(panel->facilitiesBtn->activeSelf());

    // The editor's use shows the club it was given, with the editor's buttons on and the game's
    // off.
    panel->SetClubEditor(rivalA);
    Reopen();
    EXPECT_EQ(panel->club, rivalA);
    for (host::GameObject* button : panel->editorBtns) EXPECT_TRUE(button->activeSelf());
    for (host::GameObject* button : panel->gameBtns) EXPECT_FALSE(button->activeSelf());
    EXPECT_FALSE(panel->facilitiesBtn->activeSelf()) << "another club's grounds are not the user's to upgrade";

    // The editor's use is ended before the job's begins, so rivalB has to come from the job's club
    // ID and not from the club set for the editor.
    panel->OnLeaveEditor();
    panel->ShowClubJobID(rivalB->_clubID, 0);
    Reopen();
    EXPECT_EQ(panel->club, rivalB);
    for (host::GameObject* button : panel->jobBtns) EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(panel->facilitiesBtn->activeSelf());

    // The board's door ends the job's view.
    panel->SetClubEditor(mine);
    // Handing over the user's own club does not leave the panel in the editor's use: after the
    // bring-in clubEditor is null and the facilities button is back.
    Reopen();
    EXPECT_EQ(panel->club, mine);
    EXPECT_EQ(panel->clubEditor, nullptr);
    EXPECT_TRUE(panel->facilitiesBtn->activeSelf());
}

// The job view's apply button with the two screens it may open, all in groups from the start.
class ClubOverviewApplyTest : public ClubScreensWorld {
protected:
    // The popups are opened together with the overview so that they have groups, then dismissed.
    // The 30 frames let the dismissals finish, so that IsActive in the test tells of the press
    // alone.
    void SetUp() override
    {
        ClubScreensWorld::SetUp();
        panel = ClubOverviewPanel::Create(screens->gameObject(), true);
        resign = ResignPopup::Create(screens->gameObject(), true);
        interview = InterviewPanel::Create(screens->gameObject(), true);
        OpenInOwnGroups(panel, resign, interview);
        resign->Dismiss();
        interview->Dismiss();
        host::App::RunFrames(30);
    }

    ClubOverviewPanel* panel = nullptr;
    ResignPopup* resign = nullptr;
    InterviewPanel* interview = nullptr;
};

// In a job, the resignation armed with the club to join; out of one and short of the club's
// rating, the board's badge check.
TEST_F(ClubOverviewApplyTest, ApplyingGoesThroughTheResignationOrTheBadgeCheck)
{
    // The offer is rivalB's while the user still manages his own club, which is the case that must
    // go through the resignation.
    panel->ShowClubJobID(rivalB->_clubID, 0);
    panel->BringIn(true);
    host::App::RunFrames(2);
    panel->ApplyPressed();
    host::App::RunFrames(30);
    EXPECT_TRUE(resign->IsActive());
    EXPECT_EQ(resign->resignToJoinClub, rivalB);
    EXPECT_EQ(GameController::Instance->GetMyClub(), mine) << "the resignation decides, not the button";
    // Closing the popup without resigning clears the way for the second half, where it must stay
    // closed.
    resign->OnDismiss();
    host::App::RunFrames(30);

    // The overview is not brought in again here. The same press now has to take the other path,
    // because the user's club is looked at when the button is pressed and not when the screen
    // opened.
    GameController::Instance->_myClub = nullptr;
    // A rating of 99 puts the club out of the user's reach, so the interview opens at its tier
    // check.
    rivalB->_clubRating = 99;
    panel->ApplyPressed();
    host::App::RunFrames(30);
    EXPECT_FALSE(resign->IsActive());
    EXPECT_TRUE(interview->IsActive());
    EXPECT_EQ(interview->currentState, Interview::State::checkTier);
    EXPECT_EQ(GameController::Instance->GetMyClub(), nullptr);
}

// No club here has the ID 9999. The bring-in logs an error and leaves the panel as it was, so the
// name is read beforehand to compare with.
TEST_F(ClubOverviewTest, AJobOfNoClubIsLoggedAndKeepsTheScreen)
{
    const std::string name = Text(panel->clubName);
    panel->ShowClubJobID(9999, 0);
    host::Log::ResetCounts();
    Reopen();
    EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Error), "No valid club to display on overview panel");
    EXPECT_EQ(Text(panel->clubName), name);
    EXPECT_EQ(panel->club, mine);
}

// A club with an earner is shown first, so that the blank texts expected later prove that old
// values are cleared and not merely never written.
TEST_F(ClubOverviewTest, NoLeagueNoPlayersAndAKitOutOfRange)
{
    AddPlayer(mine)._wage(5000);
    Reopen();
    ASSERT_NE(Text(panel->highestEarner), "");
    Club& lone = AddClub();
    // A style beyond the kits must switch them all off instead of indexing past the list.
    lone._kitStyle = 99;
    panel->ShowClubJobID(lone._clubID, 0);
    Reopen();
    EXPECT_EQ(Text(panel->Leaguename), "");
    EXPECT_EQ(Text(panel->squadSize), "0");
    EXPECT_EQ(Text(panel->numPlayerContractsExpiring), "0");
    EXPECT_EQ(Text(panel->numU23Players), "0");
    EXPECT_EQ(Text(panel->highestEarner), "") << "no earner of the club shown before";
    EXPECT_EQ(ShownKits(*panel), 0);
}

// Wages of 1000, 3000 and 3000 make a tie at the top. The second player wins it over the third
// because an equal wage does not replace the earner already found.
TEST_F(ClubOverviewTest, TheHighestEarnerIsTheFirstOfTheTopWage)
{
    mine->_kitStyle = 2;
    for (int32_t wage : {1000, 3000, 3000}) {
        Player& player = AddPlayer(mine);
        player._wage(wage);
        // The player is already in the squad when its size is read, so the names run Earner 1,
        // Earner 2, Earner 3.
        player._playerName = "Earner " + std::to_string(mine->_squad._allPlayers.size());
    }
    Reopen();
    EXPECT_EQ(Text(panel->squadSize), "3");
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the rest of the text free.
    EXPECT_EQ(Text(panel->highestEarner).rfind("(Earner 2) ", 0), 0u) << Text(panel->highestEarner);
    EXPECT_EQ(ShownKits(*panel), 1);
    // Kit styles count from one: style 2 is shown by the kit at index 1.
    EXPECT_TRUE(panel->Kits[1]->gameObject()->activeSelf());
}

// The wage and the match bonuses are written as zeros, while the target bonus is compared with the
// club's own calculation, so the test follows that formula if it changes.
TEST_F(ClubOverviewTest, TheAnyClubModeOffersNoWageButTheTargetBonus)
{
    panel->ShowClubJobID(rivalA->_clubID, ClubOverviewPanel::kAnyClubInterview);
    Reopen();
    EXPECT_EQ(Text(panel->monthWage), "0");
    EXPECT_EQ(Text(panel->winBonus), "0");
    EXPECT_EQ(Text(panel->drawBonus), "0");
    EXPECT_EQ(Text(panel->hitTargetBonus), std::to_string(rivalA->GetHitTargetBonusCalc()));
}

// The second check is needed because the first would also pass if the lookup gave back the key
// itself.
TEST_F(ClubOverviewTest, TheFinancialHealthIsWordedNotItsKey)
{
    mine->GetFinanceController()._financialHealth = 3;
    Reopen();
    EXPECT_EQ(Text(panel->financialHealth), host::Localisation::Get("HealthOkay"));
    EXPECT_NE(Text(panel->financialHealth), "HealthOkay");
}

// A lower number is a better rank. Expected 1 and standing 2 is below expectations, expected 3 and
// standing 2 is not, and an equal rank counts as met. One of the two images is on, never both.
TEST_F(ClubOverviewTest, ExpectationsAgainstTheRank)
{
    struct Case {
        int expected;
        int rank;
        bool below;
    } cases[] = {{2, 2, false}, {1, 2, true}, {3, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        mine->_expectedRank = static_cast<int8_t>(c.expected);
        mine->SetCurrentRank(c.rank);
        Reopen();
        EXPECT_EQ(panel->belowExpectationsImg->activeSelf(), c.below);
        EXPECT_EQ(panel->hitExpectationsImg->activeSelf(), !c.below);
    }
}

// The dates sit on both edges of the season: 30 April is the last day with the button and 1 May
// the first without, 30 September the last without and 1 October the first with it again.
TEST_F(ClubOverviewTest, TheLeagueTableButtonShowsFromOctoberToApril)
{
    struct Case {
        host::Date date;
        bool shown;
    } cases[] = {{{2021, 4, 30}, true}, {{2021, 5, 1}, false}, {{2021, 9, 30}, false}, {{2021, 10, 1}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.Month());
        DateManager::SetDate(c.date);
        Reopen();
        EXPECT_EQ(panel->leagueTableBtn->activeSelf(), c.shown);
    }
}

// The overview in a scene that holds the fan-base campaigns too.
class ClubOverviewWithCampaignsTest : public ClubOverviewTest {
protected:
    // Calls the world's SetUp and not the parent fixture's, which would create and open an
    // overview of its own. Here a single overview is opened in the same call as the campaigns.
    void SetUp() override
    {
        ClubScreensWorld::SetUp();
        panel = ClubOverviewPanel::Create(screens->gameObject(), true);
        campaigns = FanbaseCampaignsPanel::Create(screens->gameObject(), true);
        OpenInOwnGroups(panel, campaigns);
    }
    FanbaseCampaignsPanel* campaigns = nullptr;
};

// The fan-base button leads to the campaigns that grow it.
TEST_F(ClubOverviewWithCampaignsTest, TheFanbaseButtonOpensTheCampaigns)
{
    // SetUp opened the campaigns too. Unless they are closed and given time to go, the last check
    // would pass without the press.
    campaigns->Dismiss();
    host::App::RunFrames(30);
    Reopen();
    // The button is found by its object's name, so renaming it in the panel breaks this test.
    host::GameObject::Find("Overview Fanbase Button")->GetComponent<host::Button>()->Press();
    host::App::RunFrames(30);
    EXPECT_TRUE(campaigns->IsActive());
}

// Opens the overview and the facilities screen in one call, so that both have groups and the
// button has a screen to bring in.
class ClubOverviewWithFacilitiesTest : public ClubScreensWorld {
protected:
    void SetUp() override
    {
        ClubScreensWorld::SetUp();
        panel = ClubOverviewPanel::Create(screens->gameObject(), true);
        facilities = StadiumFacilities_Panel::Create(screens->gameObject(), true, nullptr);
        OpenInOwnGroups(panel, facilities);
    }
    ClubOverviewPanel* panel = nullptr;
    StadiumFacilities_Panel* facilities = nullptr;
};

// The ground's card leads to the facilities' summary with its upgrades.
TEST_F(ClubOverviewWithFacilitiesTest, TheFacilitiesButtonOpensTheGroundsSummary)
{
    // Closed first for the same reason as the campaigns: the screen must become active through the
    // button.
    facilities->Dismiss();
    host::App::RunFrames(30);
    panel->BringIn(true);
    host::App::RunFrames(2);
    host::GameObject::Find("Overview Facilities Button")->GetComponent<host::Button>()->Press();
    host::App::RunFrames(30);
    EXPECT_TRUE(facilities->IsActive());
}

// While open for the editor, the overview follows kit changes through a shared event that outlives
// it on screen. Dismissal has to detach the handler.
TEST_F(ClubOverviewTest, TheEditorsKitHandlerIsLeftOnDismissal)
{
    rivalA->_kitStyle = 1;
    panel->SetClubEditor(rivalA);
    Reopen();
    ASSERT_TRUE(panel->Kits[0]->gameObject()->activeSelf());
    panel->Dismiss();
    host::App::RunFrames(2);
    // The style really differs from the one shown, so a handler still attached would redraw the
    // kit and switch the first one off.
    rivalA->_kitStyle = 3;
    KitEditor::OnKitChanged.Invoke();
    EXPECT_TRUE(panel->Kits[0]->gameObject()->activeSelf()) << "a dismissed overview follows no kit change";
}

// ---- The board's targets.

class TargetsPanelTest : public ClubScreensWorld {
protected:
    // Targets are cleared so that a test starts from empty slots. The panel is not opened in a
    // group, since the tests call the update methods themselves.
    void SetUp() override
    {
        ClubScreensWorld::SetUp();
        user().targets.ClearTargets();
        panel = TargetsExpectationsPanel::Create(screens->gameObject(), true);
    }

    TargetsExpectationsPanel* panel = nullptr;
};

// The marks are compared with the target's own info and not with fixed values, so the test holds
// whether or not the new target counts as met. The middle mark stays off in all five rows.
TEST_F(TargetsPanelTest, EachRowShowsItsSlotAndOnlyAMetTargetIsMarkedOn)
{
    user().targets.SetNewTarget(TargetsController::TargetType::StartU23Team, 1);
    AddStaff(*mine, StaffType::U23Manager, 60);
    panel->UpdatePanel();
    ASSERT_EQ(panel->targets.size(), 5u);
    const TargetsController::TargetInfo first = user().targets.GetTargetInfo(0);
    EXPECT_EQ(panel->targets[0]->targetType->text(), first.title);
    EXPECT_FALSE(first.title.empty());
    EXPECT_EQ(panel->targets[0]->onTarget->activeSelf(), first.complete);
    EXPECT_EQ(panel->targets[0]->belowTarget->activeSelf(), !first.complete);
    for (const TargetExpectation* row : panel->targets) EXPECT_FALSE(row->levelWithTarget->activeSelf());
}

// Slot 0 is valid but empty after the clearing, and slot 5 is one past the last of the five. The
// stale text makes sure that blanks are really written for the empty slot.
TEST_F(TargetsPanelTest, AnEmptySlotAndASlotAboveTheFiveShowNothingBelowTarget)
{
    TargetExpectation* row = panel->targets[0];
    row->targetType->SetText("stale");
    for (int slot : {0, 5}) {
        SCOPED_TRACE(slot);
        row->UpdateTarget(slot);
        EXPECT_EQ(row->targetType->text(), "");
        EXPECT_EQ(row->targetExpectation->text(), "");
        EXPECT_EQ(row->targetCurrentValue->text(), "");
        EXPECT_FALSE(row->onTarget->activeSelf());
        EXPECT_TRUE(row->belowTarget->activeSelf());
    }
}
