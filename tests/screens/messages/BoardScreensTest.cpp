/*
 * Drives the board of directors' screen, the budget request pop-up and the hub's board block in
 * both layouts, checking their texts, marks and colours, with golden images for the main views.
 * The fixture fixes a club, a date and the board's confidence in static game state such as World,
 * ShownPopUps and TickerTapeList, which the panels then read. A test usually creates its panel
 * closed, changes the data, brings the panel in and runs frames before looking at it. That order
 * matters, because the checks expect what was set before BringIn. The block's tests build the
 * whole hub instead and work through its named objects.
 */
#include "ui/DrawnHubWorld.h"

#include "host/core/App.h"
#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "messages/MailManager.h"
#include "messages/ShownPopUps.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "screens/messages/BoardOfDirectorsPanel.h"
#include "screens/messages/BudgetIncreasePopUp.h"
#include "screens/messages/MessageScreens.h"
#include "services/Avatar.h"
#include "ui/framework/RatingColour.h"
#include "ui/hub/BoardSnapshotPanel.h"
#include "ui/hub/GameHubScene.h"
#include "ui/hub/HomeScreen_Panel.h"

#include <string>

namespace {

// Built from the path this source was compiled under, so the golden images are looked for in a
// folder beside it.
std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

// The board's screens over a small league on a fixed date, drawn by the software renderer.
class BoardScreensTest : public DrawnHubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        DrawHarbourTown({{2021, 3, 4}, 9, 30, 0});
        DateManager::SetDate(host::Date(2020, 10, 3));
        World::SetMyClub(mine);
        // Pop-up state is static and outlives a test, so it is reset here as well as in TearDown;
        // the flag is set only after the reset.
        ShownPopUps::HardReset();
        ShownPopUps::tickerTapeShowingMsg = true;
        // The tests count queued messages exactly, one after meeting the board and none without a
        // club, so the queue has to start empty.
        TickerTapeList::ClearAllMessages();
        UserMoraleData& morale = store.CurrentUser->userMoraleData;
        // The fractions show that figures are cut down, not rounded: 72.6 is expected on screen as
        // 72, where rounding would give 73, and 45.2 as 45.
        morale.BoardConfidenceInYou(72.6f);
        morale.BoardConfidenceInManager(45.2f);
        morale.BoardMorale(80.0f);
    }

    void TearDown() override
    {
        ShownPopUps::HardReset();
        DrawnHubWorld::TearDown();
    }

    // Hands back a panel that has been opened once and dismissed again, with 30 frames for it to
    // close. The test can then change the club or the board's mood and have its own BringIn show
    // the result. The screens are made only if there is no manager yet.
    template <typename PopUp>
    PopUp* Make()
    {
        if (!manager) MakeScreens();
        PopUp* popUp = PopUp::Create(screens->gameObject(), landscape);
        OpenInOwnGroups(popUp);
        popUp->Dismiss();
        host::App::RunFrames(30);
        return popUp;
    }

    UserMoraleData& morale() { return store.CurrentUser->userMoraleData; }

    static bool Shown(const host::GameObject* object) { return object->activeSelf(); }
};

// ---- The board screen

TEST_P(BoardScreensTest, TheBoardScreenShowsTheClubTheBoardAndTheMoney)
{
    BoardOfDirectorsPanel* board = Make<BoardOfDirectorsPanel>();
    // A larger rank number is a worse place, so one past the lower bound of the expected finish
    // puts the club just under its target.
    mine->SetCurrentRank(mine->GetExpectedFinishLowerBound() + 1);
    board->BringIn();
    host::App::RunFrames(30);
    EXPECT_EQ(board->clubName->text(), "Harbour Town");
    EXPECT_EQ(board->seasonTargetText1->text(), mine->GetExpectedFinishAsString());
    EXPECT_EQ(board->seasonTargetText2->text(), mine->GetCurrentPositionString());
    // Below the expected rank: only the down mark.
    EXPECT_TRUE(Shown(board->FormImgDown));
    // Joined with "or", so the check fails if either of the other two marks is showing.
    EXPECT_FALSE(Shown(board->FormImgUp) || Shown(board->FormImgLevel));
    // No change of mood yet: only the level mark.
    EXPECT_TRUE(Shown(board->moodLevelImg));
    EXPECT_FALSE(Shown(board->moodUpImg) || Shown(board->moodDownImg));
    EXPECT_EQ(board->confidenceYouCol->rating->text(), "72");
    EXPECT_EQ(board->confidenceManagerCol->rating->text(), "45");
    ExpectGolden(GoldenDir(), "board");
}

TEST_P(BoardScreensTest, AMoodStateBeyondTheMarksLeavesThemAsTheyAre)
{
    BoardOfDirectorsPanel* board = Make<BoardOfDirectorsPanel>();
    // Two marks only; a very unhappy board's state is past them.
    board->staffMoraleStates.resize(2);
    // Both marks are switched on first, so a panel that turned either of them off for the
    // out-of-range state would be caught below.
    for (host::GameObject* state : board->staffMoraleStates) state->SetActive(true);
    morale().BoardMorale(5.0f);
    // The direction mark follows the change and not the mood itself: -3 must show the down mark
    // even though the state marks stay untouched.
    morale().BoardMoraleChange = -3.0f;
    board->BringIn();
    host::App::RunFrames(30);
    for (host::GameObject* state : board->staffMoraleStates) EXPECT_TRUE(Shown(state));
    EXPECT_TRUE(Shown(board->moodDownImg));
    EXPECT_FALSE(Shown(board->moodLevelImg));
}

// The share of transfer fees the board lets the user reinvest, by the club's financial health, as a
// whole percentage cut down (a health outside the table reinvests everything).
TEST_P(BoardScreensTest, TheReinvestedShareFollowsTheFinancialHealthInWholePercent)
{
    BoardOfDirectorsPanel* board = Make<BoardOfDirectorsPanel>();
    // Healths 1 to 5 are the table; 0 and 6 lie just outside its two ends and both expect 100.
    const struct {
        int health;
        const char* percent;
    } cases[] = {{1, "60"}, {2, "40"}, {3, "30"}, {4, "10"}, {5, "0"}, {0, "100"}, {6, "100"}};
    for (const auto& c : cases) {
        mine->GetFinanceController()._financialHealth = c.health;
        board->BringIn();
        host::App::RunFrames(2);
        EXPECT_EQ(board->transferFeeText->text(), "The board lets you reinvest " + std::string(c.percent) + "% of transfer fees received.")
            << c.health;
        // Closed and given time to finish, so the next health is read by a fresh BringIn of the
        // same panel.
        board->Dismiss();
        host::App::RunFrames(30);
    }
}

TEST_P(BoardScreensTest, WithoutAClubNothingIsFilledAndNoBudgetIsAskedFor)
{
    // The club is taken away before the screens are made, so creating, opening and filling them
    // are all done without one. Make is not used because the two panels are opened together.
    World::SetMyClub(nullptr);
    MakeScreens();
    BoardOfDirectorsPanel* board = BoardOfDirectorsPanel::Create(screens->gameObject(), landscape);
    BudgetIncreasePopUp* budget = BudgetIncreasePopUp::Create(screens->gameObject(), landscape);
    OpenInOwnGroups(board, budget);
    board->Dismiss();
    budget->Dismiss();
    host::App::RunFrames(30);
    board->BringIn();
    host::App::RunFrames(30);
    EXPECT_TRUE(board->IsActive());
    EXPECT_EQ(board->clubName->text(), "");
    board->MeetTheBoard();
    EXPECT_TRUE(TickerTapeList::Messages().empty());

    budget->BringIn();
    host::App::RunFrames(30);
    budget->OnRequestWageBudgetIncrease();
    budget->OnRequestAllBudgetIncrease();
    host::App::RunFrames(30);
    // With a club a request closes the pop-up; here it stays open and no mail is written.
    EXPECT_TRUE(budget->IsActive());
    EXPECT_TRUE(MailManager::GetMail(false).empty());
}

TEST_P(BoardScreensTest, MeetingTheBoardQueuesItsOpeningWithTheQuitButton)
{
    BoardOfDirectorsPanel* board = Make<BoardOfDirectorsPanel>();
    board->MeetTheBoard();
    // Asserted rather than expected, since taking the front of an empty queue below would be
    // undefined.
    ASSERT_EQ(TickerTapeList::Messages().size(), 1u);
    const auto& entry = *TickerTapeList::Messages().front();
    EXPECT_EQ(entry.panelType, TickerTapePanelType::TalkToBoardIntro);
    EXPECT_TRUE(entry.showInstQuit);
    EXPECT_EQ(entry.param1, -1);
}

// Each request is answered by a mail from the board, an offer or a refusal, and closes the pop-up.
TEST_P(BoardScreensTest, EachBudgetRequestIsAnsweredByMail)
{
    BudgetIncreasePopUp* budget = Make<BudgetIncreasePopUp>();
    // The board member who hears the request is the club's own, as on the board screen.
    EXPECT_EQ(budget->boardAvatar->Seed(), Avatar::GetSeedForBoard(mine));
    // As a loaded club's books know their club.
    mine->GetFinanceController()._parentClub = mine;
    // Pairs each request with the mail type of its offer. The refusal type is the same for both,
    // and either answer passes, so the test does not depend on which way the board decides.
    const struct {
        void (BudgetIncreasePopUp::*ask)();
        Mail::MailType offer;
    } cases[] = {{&BudgetIncreasePopUp::OnRequestWageBudgetIncrease, Mail::MailType::WageBudgetIncreaseRequest},
                 {&BudgetIncreasePopUp::OnRequestAllBudgetIncrease, Mail::MailType::AllBudgetsIncreaseRequest}};
    for (const auto& c : cases) {
        // Without this a refusal left from the wage request would satisfy the check for the second
        // request as well.
        MailManager::ClearMail();
        budget->BringIn();
        host::App::RunFrames(30);
        // The picture is taken once, in the first round, and before the request closes the pop-up.
        if (c.offer == Mail::MailType::WageBudgetIncreaseRequest) ExpectGolden(GoldenDir(), "budget");
        (budget->*c.ask)();
        host::App::RunFrames(30);
        EXPECT_FALSE(budget->IsActive());
        EXPECT_TRUE(MailManager::DoesMailExist(c.offer) || MailManager::DoesMailExist(Mail::MailType::BudgetIncreaseRequestRefused))
            << static_cast<int>(c.offer);
    }
}

// ---- The hub's board block

class BoardBlockTest : public BoardScreensTest {
protected:
    // Gives null when the home screen is not found or its board panel is of another type, so
    // callers assert on the result before going on.
    BoardSnapshotPanel* BuildHub()
    {
        CreateController();
        GameHubScene::Build(landscape);
        host::App::RunFrames(3);
        auto* home = dynamic_cast<HomeScreen_Panel*>(PanelManager::Instance->GetPanelByName("Home Screen"));
        return home ? dynamic_cast<BoardSnapshotPanel*>(home->BoardPanel) : nullptr;
    }

    static host::GameObject* Part(const std::string& name) { return host::GameObject::Find(name); }
    // Needs an object of that name carrying a Text; neither lookup is checked here.
    static std::string Figure(const std::string& name) { return Part(name)->GetComponent<host::Text>()->text(); }
};

TEST_P(BoardBlockTest, TheBlockHidesTheConfidenceInTheUserInTheManagerRole)
{
    BoardSnapshotPanel* block = BuildHub();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(Figure("Snapshot Board You"), "72");
    EXPECT_EQ(Figure("Snapshot Board Manager"), "45");
    host::Image* manager = Part("Snapshot Board Manager Image")->GetComponent<host::Image>();
    host::Image* you = Part("Snapshot Board You Image")->GetComponent<host::Image>();
    // The expected colours by figure: 45 is drawn in the red, 72 in the green. The manager's image
    // must later turn from one to the other when his figure rises to 80.
    const host::Color poor(1, 0, 0, 1);
    const host::Color good(80.0f / 255.0f, 185.0f / 255.0f, 72.0f / 255.0f, 1);
    EXPECT_EQ(manager->color(), poor);
    EXPECT_EQ(you->color(), good);
    ExpectGolden(GoldenDir(), "board-block-director");
    host::GameObject* youRow = Part("Snapshot Board You Row");
    host::GameObject* face = Part("Snapshot Board Face");

    store.CurrentUser->PlayingInManagerRole = true;
    morale().BoardConfidenceInManager(80.0f);
    // Raised after the role and the confidence are both set, so whatever listens already finds the
    // new values.
    HomeScreen_Panel::OnPlayerRoleChanged.Invoke();
    host::App::RunFrames(1);
    EXPECT_FALSE(youRow->activeSelf());
    EXPECT_FALSE(face->activeSelf());
    EXPECT_EQ(Figure("Snapshot Board Manager"), "80");
    EXPECT_EQ(manager->color(), good);
    ExpectGolden(GoldenDir(), "board-block-manager");
}

// The block and the board's funds button reach their screens by kind, whatever their objects are named.
TEST_P(BoardBlockTest, TheBlockOpensTheBoardAndItsFundsButtonTheBudgetRequests)
{
    // Comes before the hub is built, as the panels are looked up by kind straight after the build.
    MessageScreens::Register();
    // A failed ASSERT returns from the test at once; the destructor still clears the registered
    // screens then, so they do not reach the next test.
    struct Cleared {
        ~Cleared() { GameHubScene::ClearScreens(); }
    } cleared;
    ASSERT_NE(BuildHub(), nullptr);
    PanelManager& panels = *PanelManager::Instance;
    BasePanel* board = panels.GetPanelByKind(ui::ScreenKind::BoardOfDirectorsPanel);
    BasePanel* budget = panels.GetPanelByKind(ui::ScreenKind::BudgetIncreasePopUp);
    ASSERT_NE(dynamic_cast<BoardOfDirectorsPanel*>(board), nullptr);
    ASSERT_NE(dynamic_cast<BudgetIncreasePopUp*>(budget), nullptr);
    // Renamed after the build, so a button that looked for its screen by the old name would no
    // longer find it.
    board->gameObject()->SetName("Renamed Board");
    budget->gameObject()->SetName("Renamed Budget");

    Part("Snapshot Board")->GetComponent<host::Button>()->Press();
    // The board needs these frames to come in before the funds button on it is pressed.
    host::App::RunFrames(30);
    EXPECT_TRUE(board->IsActive());
    Part("Board Budget Button")->GetComponent<host::Button>()->Press();
    host::App::RunFrames(30);
    EXPECT_TRUE(budget->IsActive());
}

const auto kLayouts = ::testing::Values(false, true);
const auto kLayoutName = [](const auto& info) { return info.param ? "Portrait" : "Landscape"; };
INSTANTIATE_TEST_SUITE_P(Layouts, BoardScreensTest, kLayouts, kLayoutName);
// Deriving from BoardScreensTest shares its setup but does not repeat its tests, and a
// parameterised suite runs only if instantiated under its own name. False is the landscape run and
// true the portrait one.
INSTANTIATE_TEST_SUITE_P(Layouts, BoardBlockTest, kLayouts, kLayoutName);

} // namespace
