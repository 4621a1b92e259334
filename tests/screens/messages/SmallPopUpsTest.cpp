/*
 * Opens the small pop-ups over a three-club league and checks their text, their buttons, what they
 * change in the model and, for many, their drawn look. A test makes its pop-up, which leaves it
 * closed in a group of its own, then triggers it through the manager or on the panel itself and
 * runs frames before reading the result. Warnings and ticker messages wait in static lists and the
 * forced loss is a static flag, so state is reset around each test. The clock advances by a fixed
 * step, which lets the tests measure seconds in frames.
 */
#include "ui/DrawnHubWorld.h"

#include "host/core/App.h"
#include "host/core/Files.h"
#include "host/core/Localisation.h"
#include "host/core/SceneManager.h"
#include "host/ui/Text.h"
#include "competitions/CompetitionManager.h"
#include "messages/ShownPopUps.h"
#include "messages/TickerTapeList.h"
#include "model/PrefKeys.h"
#include "model/Restart.h"
#include "model/World.h"
#include "screens/media/InterviewPanel.h"
#include "screens/media/ResignPopup.h"
#include "host/core/Input.h"
#include "ui/TestScreens.h"
#include "screens/messages/HintsAndTipsPanel.h"
#include "screens/messages/ManagerAdvice_Panel.h"
#include "host/ui/Image.h"
#include "screens/messages/SimpleQuestionPopUp.h"
#include "messages/ManagerAdvice.h"
#include "model/FormationManager.h"
#include "screens/messages/TextEntryPopUp.h"
#include "host/ui/InputField.h"
#include "ui/framework/WarningPopUpList.h"
#include "ui/framework/WarningsPopUp.h"
#include "app/LeaderboardCard.h"
#include "services/Avatar.h"
#include "ui/framework/NotificationPopUp.h"

#include <string>

namespace {

std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

// The same value sets the app's step and turns seconds into frames, so the two always agree.
constexpr float kFrame = 1.0f / 60.0f;

// The warning, the notice, the restart question and the resignation in their groups over a small
// league, drawn by the software renderer, on a clock of 60 frames a second.
class SmallPopUpsTest : public DrawnHubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        DrawScreen({{2021, 9, 1}, 9, 30, 0});
        host::App::SetFixedDeltaTime(kFrame);
        MakeLeagueOfThree(host::Date(2021, 9, 1));
        World::SetMyClub(mine);
        // These lists and flags are static and outlive a test, so they are cleared here as well as
        // in TearDown.
        WarningPopUpList::HardReset();
        ShownPopUps::HardReset();
        // Set after the reset so that the reset cannot undo it. The tests that count ticker
        // messages run with this flag raised.
        ShownPopUps::tickerTapeShowingMsg = true;
        TickerTapeList::ClearAllMessages();
        MakeScreens();
    }

    void TearDown() override
    {
        WarningPopUpList::HardReset();
        ShownPopUps::HardReset();
        ManagerAdvice::HardReset();
        // The fixed step belongs to the app and not to the fixture, so it is taken off again
        // before the base tears the world down.
        host::App::SetFixedDeltaTime(0.0f);
        DrawnHubWorld::TearDown();
    }

    // The pop-up in its own group, closed again, ready to be shown.
    template <typename PopUp>
    PopUp* Make()
    {
        // Putting the pop-up in its group opens it, so it is dismissed and given half a second to
        // leave. A test can then take any later activity as the result of its own trigger. PopUp
        // needs a static Create that takes a parent and the layout.
        PopUp* popUp = PopUp::Create(screens->gameObject(), landscape);
        OpenInOwnGroups(popUp);
        popUp->Dismiss();
        host::App::RunFrames(30);
        return popUp;
    }

    WarningsPopUp* MakeWarnings() { return Make<WarningsPopUp>(); }

    // Raises the forced loss both in memory and in the preferences. A successful save has to clear
    // the two and a failed one has to leave them, so a save test must start with both set.
    ui::NotificationPopUp* MakeNotice()
    {
        ShownPopUps::s_lossForced = true;
        PrefKeys::ForceLoss.Set(1);
        return Make<ui::NotificationPopUp>();
    }

    // Adding a half rounds to the nearest frame, because the division may land just below a whole
    // number and the cast would drop a frame. So 0.4 seconds is 24 frames and 1.4 seconds is 84.
    static void Seconds(float seconds) { host::App::RunFrames(static_cast<int>(seconds / kFrame + 0.5f)); }

    // A player of the user's club rated `overall` anywhere outfield, or in goal for a keeper.
    Player& AddRated(PlayingPosition position, float overall)
    {
        Player& p = AddPlayer(mine);
        p._position = position;
        p._overall = overall;
        // A keeper rated 60 gets a goalkeeping of 58. An outfield player gets the same value in
        // all four skills, so his rating does not hang on where he is put.
        if (position == PlayingPosition::GK) p._goalkeeping = overall - 2.0f;
        else p._defending = p._midfielding = p._attacking = p._finishing = overall;
        // Age, contract, fitness and sharpness are the same for everyone made here, so only
        // position and rating set these players apart.
        p._dateOfBirth = "1/1/1990";
        p._contractEndDate = host::Date(2024, 6, 30);
        p._fitness = 90.0f;
        p._matchSharpness = 40;
        p._playerName = "A.Player" + std::to_string(p._pID);
        return p;
    }
};

// ---- Warnings

TEST_P(SmallPopUpsTest, WarningsOfOneStepComeOneAfterAnother)
{
    WarningsPopUp* popUp = MakeWarnings();
    // All three are queued before a single frame runs. Each must then wait for the dismissal of
    // the one before it and appear in the order it was queued.
    for (const char* title : {"First", "Second", "Third"}) manager->ShowWarning(title, "text", -1, false, false);
    for (const char* title : {"First", "Second", "Third"}) {
        host::App::RunFrames(30);
        EXPECT_EQ(popUp->ShownTitle(), title);
        EXPECT_TRUE(popUp->IsActive());
        popUp->OnDismiss();
    }
    host::App::RunFrames(30);
    EXPECT_FALSE(popUp->IsActive());
    EXPECT_TRUE(WarningPopUpList::Warnings().empty());
}

TEST_P(SmallPopUpsTest, AWarningsFaceAndButtons)
{
    WarningsPopUp* popUp = MakeWarnings();
    // With the last flag raised the tier button is expected. No player is passed, so the bribe
    // button stays hidden.
    manager->ShowWarning("SaveFailedTitle", "disk full", -1, false, true);
    host::App::RunFrames(30);
    EXPECT_FALSE(popUp->warningAvatar->gameObject()->activeSelf()) << "avatar -1: no face";
    EXPECT_TRUE(popUp->upgradeTierBtn->activeSelf());
    EXPECT_FALSE(popUp->bribeButton->activeSelf());
    EXPECT_EQ(popUp->titleText->text(), host::Localisation::Get("SaveFailedTitle"));
    ExpectGolden(GoldenDir(), "warning-plain");
    popUp->OnDismiss();
    host::App::RunFrames(30);

    // A player's face without a user club keeps its own clothes.
    World::SetMyClub(nullptr);
    // The seed comes from the club itself, since the world has no user club any more. The avatar
    // must report the same seed back unchanged.
    const int32_t seed = Avatar::GetSeedForBoard(mine);
    manager->ShowWarning("SaveFailedTitle", "disk full", seed, true, false);
    host::App::RunFrames(30);
    EXPECT_TRUE(popUp->warningAvatar->gameObject()->activeSelf());
    EXPECT_EQ(popUp->warningAvatar->GetSeed(), seed);
}

// The local account's leaderboard is a card of the user's scores; without one it says so.
TEST_P(SmallPopUpsTest, TheLeaderboardCardListsTheScores)
{
    WarningsPopUp* popUp = MakeWarnings();
    // Each score becomes a line of name, colon and value, with a line break between lines but none
    // after the last. The value is written plainly, 4120 and not 4,120.
    LeaderboardCard::Show({{"Managerial Rating", 4120}, {"Trophies Won", 3}});
    host::App::RunFrames(30);
    EXPECT_EQ(popUp->titleText->text(), host::Localisation::Get("Leaderboard"));
    EXPECT_EQ(popUp->bodyText->text(), "Managerial Rating: 4120\nTrophies Won: 3");
    ExpectGolden(GoldenDir(), "leaderboard-scores");
    popUp->OnDismiss();
    host::App::RunFrames(30);
    LeaderboardCard::Show({});
    host::App::RunFrames(30);
    EXPECT_EQ(popUp->bodyText->text(), host::Localisation::Get("LeaderboardEmpty"));
}

TEST_P(SmallPopUpsTest, TheBribeAsksTheAgentAndLeavesTheQueueWaiting)
{
    WarningsPopUp* popUp = MakeWarnings();
    Player& player = AddPlayer(rivalA);
    player._preferredPlaystyle = 3;
    // The player passed at the end is what makes the bribe possible: he brings up the button, and
    // his id goes into the ticker entry.
    manager->ShowWarning("AgentRefusedTitle", "no", player._avatarID, false, false, &player);
    manager->ShowWarning("Second", "text", -1, false, false);
    host::App::RunFrames(30);
    EXPECT_TRUE(popUp->bribeButton->activeSelf());
    ExpectGolden(GoldenDir(), "warning-bribe");

    // The bypass posts the bribe to the ticker and closes the pop-up. Unlike OnDismiss it does not
    // call up the next warning, so "Second" is still waiting below.
    popUp->OnWarningBypass();
    host::App::RunFrames(30);
    ASSERT_EQ(TickerTapeList::Messages().size(), 1u);
    const TickerTapeEntry& bribe = *TickerTapeList::Messages().front();
    EXPECT_EQ(bribe.panelType, TickerTapePanelType::AgentBribe);
    EXPECT_EQ(bribe.agent, 2);
    EXPECT_EQ(bribe.param1, player._pID);
    EXPECT_EQ(bribe.param2, -1) << "a player's id, not a staff member's";
    EXPECT_FALSE(popUp->IsActive());
    EXPECT_EQ(WarningPopUpList::Warnings().size(), 1u) << "the bribe does not advance the queue";

    // A new warning sets the queue moving again, and the one that has waited longest comes first,
    // so "Second" is shown and not "Third".
    manager->ShowWarning("Third", "text", -1, false, false);
    host::App::RunFrames(30);
    EXPECT_EQ(popUp->ShownTitle(), "Second");
}

TEST_P(SmallPopUpsTest, AWarningWithoutAPopUpWaitsForTheNextScenes)
{
    WarningsPopUp* first = MakeWarnings();
    manager->ShowWarning("First", "text", -1, false, false);
    host::App::RunFrames(30);
    EXPECT_EQ(first->ShownTitle(), "First");
    // The scene goes with its pop-up; the queue's handle to it must not outlive it.
    host::Object::DestroyImmediate(canvasRect->gameObject());
    host::App::RunFrames(2);
    // Goes straight to the list while no pop-up exists. It has to be kept there until a pop-up can
    // take it.
    WarningPopUpList::NewWarning("Waiting", "text", -1, false, false, nullptr, nullptr);
    EXPECT_EQ(WarningPopUpList::Warnings().size(), 1u);

    // The next scene's pop-up shows it.
    MakeScreens();
    // Built and grouped by hand because Make would dismiss the pop-up and run frames, and the
    // waiting warning could be gone before it is checked.
    WarningsPopUp* next = WarningsPopUp::Create(screens->gameObject(), landscape);
    PanelGroup group;
    group.m_groupID = "WarningPopUp";
    group.m_panels = {next};
    manager->m_panelGroups.push_back(group);
    host::App::RunFrames(30);
    EXPECT_EQ(next->ShownTitle(), "Waiting");
    EXPECT_TRUE(next->IsActive());
    // A warning leaves the list when it is shown, not when it is dismissed.
    EXPECT_TRUE(WarningPopUpList::Warnings().empty());
}

// ---- Notices

TEST_P(SmallPopUpsTest, ANotifiedSaveSavesAtHalfASecondAndClosesAfterItsNotice)
{
    ui::NotificationPopUp* notice = MakeNotice();

    // At 0.4 seconds the notice is up but the save has not begun. The next 0.2 seconds carry the
    // clock past the half second at which it starts.
    notice->DoNotificationSave();
    Seconds(0.4f);
    EXPECT_EQ(notice->TitleText(), host::Localisation::Get("SavingGame"));
    EXPECT_TRUE(notice->SavePending());
    EXPECT_FALSE(store.SaveOverFramesRunning());
    ExpectGolden(GoldenDir(), "notice-saving");
    Seconds(0.2f);
    // The save takes an unknown number of frames, so the test waits for it to end and gives up
    // after 600 instead of counting on a fixed time.
    ASSERT_TRUE(host::App::RunUntil([&] { return !notice->SavePending(); }, 600));
    EXPECT_EQ(notice->TitleText(), host::Localisation::Get("GameSaved"));
    EXPECT_FALSE(ShownPopUps::s_lossForced);
    EXPECT_EQ(PrefKeys::ForceLoss.Get(), 0);
    // The notice of the finished save is still up after 1.4 seconds. At 1.6 its time has run out,
    // and the thirty frames after that let it close.
    Seconds(1.4f);
    EXPECT_TRUE(notice->IsActive());
    Seconds(0.2f);
    host::App::RunFrames(30);
    EXPECT_FALSE(notice->IsActive());
}

TEST_P(SmallPopUpsTest, AFailedNotifiedSaveKeepsTheForcedLoss)
{
    ui::NotificationPopUp* notice = MakeNotice();
    // The first write from here on fails, and the save with it. SavePending must still fall, or
    // the notice would never end.
    host::Files::FailNthWrite(1);

    notice->DoNotificationSave();
    ASSERT_TRUE(host::App::RunUntil([&] { return !notice->SavePending(); }, 600));
    // Half a second is less than the notice of a successful save stays up, so after a failure the
    // pop-up closes sooner.
    host::App::RunFrames(30);
    EXPECT_TRUE(ShownPopUps::s_lossForced);
    EXPECT_EQ(PrefKeys::ForceLoss.Get(), 1) << "a restart still counts the abandoned match lost";
    EXPECT_FALSE(notice->IsActive());
}

TEST_P(SmallPopUpsTest, TheLoadingNoticeStaysUntilDismissed)
{
    // No save takes place here, so the notice is made without the forced loss that MakeNotice
    // raises.
    ui::NotificationPopUp* notice = Make<ui::NotificationPopUp>();
    notice->ShowProcessingMessage();
    // Five seconds is well beyond the time after which the save and export notices close, so the
    // loading notice is not running on their timer.
    Seconds(5.0f);
    EXPECT_TRUE(notice->IsActive());
    EXPECT_EQ(notice->TitleText(), host::Localisation::Get("LoadingGame"));
    ExpectGolden(GoldenDir(), "notice-loading");
    notice->DismissProcessingMessage();
    host::App::RunFrames(30);
    EXPECT_FALSE(notice->IsActive());

    notice->ShowExportingMessage();
    Seconds(1.6f);
    host::App::RunFrames(30);
    EXPECT_FALSE(notice->IsActive()) << "the exporting notice goes by itself";
}

// ---- The restart question

TEST_P(SmallPopUpsTest, TheSoftRestartCostsAFifthOfTheCoins)
{
    SimpleQuestionPopUp* question = Make<SimpleQuestionPopUp>();
    struct Case {
        int32_t coins;
        int32_t cost;
    };
    // The cost is a fifth rounded down: 1004 / 5 gives 200, and 4 / 5 gives 0, which makes the
    // restart free.
    for (const Case c : {Case{1004, 200}, Case{4, 0}}) {
        store.CurrentUser->_coins = c.coins;
        question->SetQuestion(0);
        question->BringIn();
        host::App::RunFrames(30);
        EXPECT_EQ(question->softRestartCost, c.cost) << c.coins;
        question->OnDecline();
        host::App::RunFrames(30);
    }
    // A cost of thousands is grouped as every coin figure is.
    store.CurrentUser->_coins = 32550;
    // The question chosen by SetQuestion in the loop still stands, so only BringIn is needed. The
    // cost is worked out afresh on each opening: 32550 / 5 is 6510.
    question->BringIn();
    host::App::RunFrames(30);
    EXPECT_EQ(question->softRestartCostTxt->text(), "Costs 6,510 coins");
    question->OnDecline();
    host::App::RunFrames(30);
    store.CurrentUser->_coins = 1004;
    question->BringIn();
    host::App::RunFrames(30);
    EXPECT_EQ(question->softRestartCostTxt->text(),
              Utils::StringFormat(host::Localisation::Get("SoftRestartCost"), 200));
    ExpectGolden(GoldenDir(), "restart");

    // Paid, the soft restart keeps the reputation; the coins spent elsewhere, nothing happens.
    std::vector<std::string> loaded;
    // The registered loader only notes the scene's name, so a restart can be observed without
    // taking place.
    host::SceneManager::RegisterScene(RestartSceneName, [&] { loaded.push_back(RestartSceneName); });
    // The question was opened with 1004 coins and a cost of 200, and now 100 coins remain. The
    // balance must be checked at the press and not only at the opening, or the coins would go
    // below zero.
    store.CurrentUser->_coins = 100;
    question->OnOkay2();
    host::App::RunFrames(2);
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(store.CurrentUser->_coins, 100);
    store.CurrentUser->_coins = 1004;
    question->OnOkay2();
    host::App::RunFrames(2);
    EXPECT_EQ(loaded.size(), 1u);
    EXPECT_TRUE(Restart::preserveRep);
    // 1004 less the cost of 200. The coins are taken once, although OnOkay2 was pressed twice.
    EXPECT_EQ(store.CurrentUser->_coins, 804);
    // The flag is static, so it is put back for the tests that follow.
    Restart::preserveRep = false;
}

// ---- Renaming

// Counts the announcements of one event for the life of a test.
struct Announcements {
    // Subscribes for as long as the object lives. The callback holds this, so the object must stay
    // where it was made, and the event must outlive it.
    explicit Announcements(host::Event<>& e) : event(e), token(e.Subscribe([this] { ++count; })) {}
    ~Announcements() { event.Unsubscribe(token); }
    host::Event<>& event;
    host::Event<>::Token token;
    int count = 0;
};

TEST_P(SmallPopUpsTest, APersonsNameIsOfferedInTwoPartsAndJoinedAtAPoint)
{
    TextEntryPopUp* entry = Make<TextEntryPopUp>();
    Player& player = AddPlayer(mine);
    // Two points in one name show where it is split: at the first one, giving "P" and "Q.R".
    player._playerName = "P.Q.R";
    Announcements renamed(TextEntryPopUp::OnPlayerNameChanged);
    manager->ShowTextEntryPopUp(&player);
    host::App::RunFrames(30);
    EXPECT_TRUE(entry->multiNameObj->activeSelf());
    EXPECT_FALSE(entry->singleNameObj->activeSelf());
    EXPECT_EQ(entry->inputFieldInitial->text(), "P");
    EXPECT_EQ(entry->inputFieldSurname->text(), "Q.R");
    ExpectGolden(GoldenDir(), "text-entry-player");

    struct Case {
        const char* initial;
        std::string surname;
        bool refusedLine;
    };
    // An empty part leaves the pop-up open in silence; a name a save cannot hold says why.
    for (const Case& c : {Case{"", "Y", false}, Case{"X", std::string(64, 'y'), true}}) {
        // In the second case the parts join to "X", a point and 64 letters, 66 bytes in all, which
        // is too long. After either refusal the old name must stand, with nothing announced and
        // the pop-up open for another try.
        entry->inputFieldInitial->SetText(c.initial);
        entry->inputFieldSurname->SetText(c.surname);
        entry->OnEndEdit();
        host::App::RunFrames(30);
        EXPECT_TRUE(entry->IsActive()) << c.initial;
        EXPECT_EQ(player._playerName, "P.Q.R");
        EXPECT_EQ(entry->refusedText->gameObject()->activeSelf(), c.refusedLine) << c.initial;
        EXPECT_EQ(renamed.count, 0);
    }
    // The same pop-up is used on after two refusals, so neither may stop a good name from being
    // taken. It is stored, announced once, and the pop-up closes.
    entry->inputFieldInitial->SetText("X");
    entry->inputFieldSurname->SetText("Y");
    entry->OnEndEdit();
    host::App::RunFrames(30);
    EXPECT_EQ(player._playerName, "X.Y");
    EXPECT_EQ(renamed.count, 1);
    EXPECT_FALSE(entry->IsActive());

    Staff& coach = AddStaff(*mine, StaffType::Coach, 60);
    // A name without a point goes whole into the surname field and leaves the initial empty.
    coach._name = "Smith";
    manager->ShowTextEntryPopUp(&coach);
    host::App::RunFrames(30);
    EXPECT_EQ(entry->inputFieldInitial->text(), "");
    EXPECT_EQ(entry->inputFieldSurname->text(), "Smith");
}

TEST_P(SmallPopUpsTest, ASingleNameGoesToItsTargetAndAnnouncesIt)
{
    TextEntryPopUp* entry = Make<TextEntryPopUp>();
    mine->_clubName = "Old Town";
    mine->_ground = "Old Ground";
    // One counter for each kind of single name, so the test notices a change that is announced as
    // the wrong one.
    Announcements team(TextEntryPopUp::OnTeamNameChanged);
    Announcements ground(TextEntryPopUp::OnGroundNameChanged);
    Announcements you(TextEntryPopUp::OnYourNameChanged);

    // The overload picks the target: a club with a flag, a flag alone for the user's own surname,
    // a string for a competition, or a person. With true the club's name is edited and its ground
    // is left as it was.
    manager->ShowTextEntryPopUp(mine, true);
    host::App::RunFrames(30);
    EXPECT_TRUE(entry->singleNameObj->activeSelf());
    EXPECT_EQ(entry->inputField->text(), "Old Town");
    // 65 bytes in 33 letters: within the field's letters, beyond what a record holds.
    std::string tooLong = "a";
    // Each pass adds one letter that takes two bytes in UTF-8, so the total is 1 + 32 * 2 = 65
    // bytes. A check that counted letters would see 33 and let the name through.
    for (int i = 0; i < 32; ++i) tooLong += "\xc3\xa9";
    entry->inputField->SetText(tooLong);
    entry->OnEndEdit();
    host::App::RunFrames(30);
    EXPECT_TRUE(entry->IsActive()) << "65 bytes would fail every later save";
    EXPECT_TRUE(entry->refusedText->gameObject()->activeSelf());
    EXPECT_EQ(mine->_clubName, "Old Town");
    ExpectGolden(GoldenDir(), "text-entry-refused");
    entry->inputField->SetText("New Town");
    entry->OnEndEdit();
    host::App::RunFrames(30);
    EXPECT_EQ(mine->_clubName, "New Town");
    EXPECT_EQ(mine->_ground, "Old Ground");
    EXPECT_EQ(team.count, 1);
    EXPECT_EQ(ground.count, 0);

    // An empty name is accepted; the user's surname is his own.
    store.CurrentUser->_lastName = "Jones";
    manager->ShowTextEntryPopUp(true);
    host::App::RunFrames(30);
    EXPECT_EQ(entry->inputField->text(), "Jones");
    // Unlike the two-part entry, where an empty part is refused, an empty single name is stored
    // and announced.
    entry->inputField->SetText("");
    entry->OnEndEdit();
    host::App::RunFrames(30);
    EXPECT_EQ(store.CurrentUser->_lastName, "");
    EXPECT_EQ(you.count, 1);
    EXPECT_FALSE(entry->IsActive());
}

TEST_P(SmallPopUpsTest, ACompetitionIsRenamedByItsIdOnlyWhereAScreenListens)
{
    TextEntryPopUp* entry = Make<TextEntryPopUp>();
    const std::string id = CompetitionManager::GetLeagueID(Country::England, 1);
    // Read before any renaming, so the test can tell whether the entry below changed it.
    const std::string builtIn = CompetitionManager::GetCompetitionName(id);
    manager->ShowTextEntryPopUp(id);
    host::App::RunFrames(30);
    EXPECT_EQ(entry->competitionID, id);
    EXPECT_TRUE(entry->singleNameObj->activeSelf());
    EXPECT_EQ(entry->inputField->text(), builtIn);
    entry->inputField->SetText("Big Cup");
    // Nobody is subscribed to the competition event yet. The pop-up closes as usual, but the typed
    // name is dropped.
    entry->OnEndEdit();
    host::App::RunFrames(30);
    EXPECT_FALSE(entry->IsActive()) << "dismissed with no one to show the name";
    EXPECT_EQ(CompetitionManager::GetCompetitionName(id), builtIn);

    // Subscribing is the only difference from the first attempt: the same steps now store the
    // name. The counter is thus both the listener that renaming needs and the check that it was
    // told once.
    Announcements renamed(TextEntryPopUp::OnCompetitionNameChanged);
    manager->ShowTextEntryPopUp(id);
    host::App::RunFrames(30);
    entry->inputField->SetText("Big Cup");
    entry->OnEndEdit();
    host::App::RunFrames(30);
    EXPECT_EQ(renamed.count, 1);
    EXPECT_FALSE(entry->IsActive());
    EXPECT_EQ(CompetitionManager::GetCompetitionName(id), "Big Cup");
    // Opened again, the field must offer the new name and not the built-in one.
    manager->ShowTextEntryPopUp(id);
    host::App::RunFrames(30);
    EXPECT_EQ(entry->inputField->text(), "Big Cup");
}

// ---- The interview

// The job details the interview hands over.
class JobProbe : public KindPanel<ui::ScreenKind::ClubOverviewPanel>, public ui::ClubOverviewScreen {
public:
    // The interface demands this override, and the interview test has no use for it.
    void SetClubEditor(Club*) override {}
    void ShowClubJobID(int32_t id, int32_t type) override
    {
        clubID = id;
        interviewType = type;
    }
    // -1 means that nothing has been handed over yet. The probe keeps its values between the two
    // interviews, but their types differ, so a missed call in the second would still be noticed.
    int32_t clubID = -1;
    int32_t interviewType = -1;
};

TEST_P(SmallPopUpsTest, AnInterviewPagesThroughToTheJobsDetails)
{
    InterviewPanel* interview = InterviewPanel::Create(screens->gameObject(), landscape);
    auto* job = host::RectTransform::CreateObject("Job Details", screens->gameObject())->gameObject()->AddComponent<JobProbe>();
    OpenInOwnGroups(interview, job);
    interview->Dismiss();
    job->Dismiss();
    host::App::RunFrames(30);
    // The interview hands over to whichever panel is set here, so the probe takes the place of the
    // real job screen.
    interview->jobTargetPanel = job;
    struct Case {
        Interview::Type type;
        int pages;
    };
    // The mailed job skips the funds page.
    for (const Case c : {Case{Interview::Type::Standard, 6}, Case{Interview::Type::EmailJob4, 5}}) {
        interview->StartInterview(rivalA, static_cast<int32_t>(c.type), 2);
        host::App::RunFrames(30);
        EXPECT_EQ(interview->currentState, Interview::State::intro);
        if (c.type == Interview::Type::Standard) {
            // Ten seconds on the test clock let the page come to rest, so the image is not taken
            // midway through a change.
            host::App::RunFrames(600);
            ExpectGolden(GoldenDir(), "interview-intro");
        }
        // The introduction already counts as page one. The limit of ten ends the loop if the
        // summary never comes, so the count fails the check below instead of the test running
        // forever.
        int pages = 1;
        while (interview->currentState != Interview::State::summary && pages < 10) {
            interview->OnAccept();
            ++pages;
        }
        EXPECT_EQ(pages, c.pages);
        EXPECT_TRUE(interview->actionBtns[0]->activeSelf());
        // Accepting on the summary closes the interview and passes the club's id and the interview
        // type to the job panel.
        interview->OnAccept();
        host::App::RunFrames(30);
        EXPECT_FALSE(interview->IsActive());
        EXPECT_EQ(job->clubID, rivalA->_clubID);
        EXPECT_EQ(job->interviewType, static_cast<int32_t>(c.type));
        // The job panel is closed again so that the next interview starts with both panels out of
        // the way.
        job->Dismiss();
        host::App::RunFrames(30);
    }
}

TEST_P(SmallPopUpsTest, TheIntroductionEndsOnTheCareerOptionsAndItsLastPageIgnoresTheBackKey)
{
    InterviewPanel* interview = InterviewPanel::Create(screens->gameObject(), landscape);
    auto* options = host::RectTransform::CreateObject("Career Options", screens->gameObject())->gameObject()->AddComponent<BasePanel>();
    OpenInOwnGroups(interview, options);
    interview->Dismiss();
    options->Dismiss();
    host::App::RunFrames(30);
    interview->careerOptionsPanel = options;
    interview->StartGameIntroduction();
    host::App::RunFrames(30);
    EXPECT_EQ(interview->currentState, Interview::State::GameIntro1);
    EXPECT_EQ(interview->actionBtnsText[0]->text(), host::Localisation::Get("Skip Intro"));
    // Seven presses lead from the first introduction page to the eighth.
    for (int page = 1; page < 8; ++page) interview->OnAccept();
    EXPECT_EQ(interview->currentState, Interview::State::GameIntro8);
    EXPECT_FALSE(interview->actionBtns[0]->activeSelf());
    // Escape is the back key. On this page it must do nothing, and only accepting leads on to the
    // career options.
    host::Input::InjectKeyUp(host::KeyCode::Escape);
    host::App::RunFrames(30);
    EXPECT_TRUE(interview->IsActive()) << "no way back from the last page";
    interview->OnAccept();
    host::App::RunFrames(30);
    EXPECT_FALSE(interview->IsActive());
    EXPECT_TRUE(options->IsActive());
}

TEST_P(SmallPopUpsTest, TheBadgeCheckNamesTheQualificationAndOnlyGoesBack)
{
    InterviewPanel* interview = Make<InterviewPanel>();
    interview->BringInBadgeWarning(rivalA);
    host::App::RunFrames(600);
    EXPECT_EQ(interview->currentState, Interview::State::checkTier);
    EXPECT_TRUE(interview->actionBtns[0]->activeSelf());
    // The first button alone remains, so the user can go back but not on with the interview.
    EXPECT_FALSE(interview->actionBtns[1]->activeSelf());
    EXPECT_NE(interview->messageText->text().find(interview->GetDesiredCoachingBadge()), std::string::npos);
    EXPECT_EQ(interview->messageText->text().find("CoachingQualification"), std::string::npos) << "named, not its key";
    ExpectGolden(GoldenDir(), "interview-badge");
    // Here Escape does close the panel, in contrast to the last page of the introduction.
    host::Input::InjectKeyUp(host::KeyCode::Escape);
    host::App::RunFrames(30);
    EXPECT_FALSE(interview->IsActive());
}

// ---- The manager's advice

TEST_P(SmallPopUpsTest, TheAdviceScreenDrawsTheAnalysisAndTypesTheThoughts)
{
    mine->_clubRating = 60;
    Staff& boss = AddStaff(*mine, StaffType::Manager, 70);
    boss._preferredFormation = FormationID::_442;
    boss._name = "Alan Boss";
    // No goalkeeper: a hole in goal for both elevens; ten natural outfielders each and three left over.
    for (const float overall : {60.0f, 55.0f})
        for (int slot = 1; slot < 11; ++slot) AddRated(FormationManager::GetRoleForPos(FormationID::_442, slot), overall);
    // Rated below both groups, these three find no place in either eleven and make up the surplus
    // of three.
    for (int i = 0; i < 3; ++i) AddRated(PlayingPosition::CM, 45);
    ManagerAdvice_Panel* panel = Make<ManagerAdvice_Panel>();

    panel->BringIn();
    // A single frame, because the thoughts start typing once the panel is in and the check for
    // half-typed text needs them barely begun.
    host::App::RunFrames(1);
    EXPECT_TRUE(panel->ManagersReportBtn->activeSelf()) << "the director sends the report";
    ASSERT_NE(panel->FirstString()[0], nullptr);
    EXPECT_EQ(panel->FirstString()[0]->GetPlayer(), nullptr);
    // A slot without a player still has an entry, and its priority of 2 marks the hole.
    EXPECT_EQ(panel->FirstString()[0]->GetUpgradePriority(), 2.0f);
    EXPECT_EQ(panel->Surplus().size(), 3u);
    const std::string thought = ManagerAdvice::GetManagersThoughts1();
    EXPECT_EQ(thought, host::Localisation::Get("ManagersAdvFirstStringHoles"));

    // 100 letters a second: half the first thought after half its time, the second still empty.
    const int half = static_cast<int>(thought.size() / 2);
    // A thought of 60 letters has a half of 30, which takes 0.3 seconds or about 18 frames.
    host::App::RunFrames(static_cast<int>(half * 0.01f / kFrame));
    // The letters still to come are already in the text under a fully transparent colour, so
    // finding the tag means the typing is under way.
    EXPECT_NE(panel->_managersThoughts1Text->text().find("<color=#00000000>"), std::string::npos);
    EXPECT_TRUE(panel->_managersThoughts2Text->text().empty());
    // Another ten seconds is time for about a thousand letters, enough for both thoughts to finish
    // before the image is taken.
    host::App::RunFrames(600);
    EXPECT_EQ(panel->_managersThoughts2Text->text().find(ManagerAdvice::GetManagersThoughts2()) != std::string::npos, true);
    ExpectGolden(GoldenDir(), "advice-squad");

    // The report: the introduction, the two thoughts and the dressing room, from the manager.
    panel->OnManagersReport();
    EXPECT_EQ(TickerTapeList::Messages().size(), 4u);

    // A second run shows the same; a smaller squad destroys the surplus rows it no longer needs.
    mine->_squad._allPlayers.pop_back();
    // Called while the panel is open, so the rows of the first run are still there. The player
    // just removed was one of the three left over, and the surplus must drop to two.
    panel->InitialiseDisplay(false);
    EXPECT_EQ(panel->Surplus().size(), 2u);

    panel->Dismiss();
    host::App::RunFrames(30);
    EXPECT_TRUE(panel->_managersThoughts1Text->text().empty());
    // Changed while the panel is closed, because it decides whether to offer the report when it is
    // brought in.
    store.CurrentUser->PlayingInManagerRole = true;
    panel->BringIn();
    host::App::RunFrames(1);
    EXPECT_FALSE(panel->ManagersReportBtn->activeSelf()) << "the user as manager has no one to report to";
}

// ---- Hints and tips

TEST_P(SmallPopUpsTest, TheHealthCheckColoursEachAreaAndGivesItsAdvice)
{
    HintsAndTipsPanel* hints = Make<HintsAndTipsPanel>();
    mine->_clubRating = 60;
    mine->_staffRating = 64;
    // Four players with an injury index of 0 turn the injuries area red, so 0 is an injury here
    // and not the lack of one.
    for (int i = 0; i < 4; ++i) AddRated(PlayingPosition::CM, 60)._injuryIndex = 0;
    hints->BringIn();
    host::App::RunFrames(30);
    // The images and texts are indexed by hint type, and this helper turns the type into the index
    // for both.
    const auto at = [](ClubHealth::HintType type) { return static_cast<size_t>(type); };
    // A staff rating of 64 in a club rated 60 is expected to show as green.
    EXPECT_EQ(hints->ratingImage[at(ClubHealth::HintType::StaffRating)]->color(),
              host::Color(80.0f / 255.0f, 185.0f / 255.0f, 72.0f / 255.0f, 1));
    EXPECT_EQ(hints->ratingImage[at(ClubHealth::HintType::Injuries)]->color(), host::Color(1, 0, 0, 1));
    EXPECT_EQ(hints->ratingText[at(ClubHealth::HintType::Injuries)]->text(), host::Localisation::Get("TipsInjuriesPoor"));
    ExpectGolden(GoldenDir(), "hints");
}

// ---- Resignation

TEST_P(SmallPopUpsTest, ResignationOpensOnTheSetOfTheDaysInTheJob)
{
    ResignPopup* resign = Make<ResignPopup>();
    struct Case {
        const char* start;
        bool can;
        // Null where the case compares no image.
        const char* golden;
    };
    // The game date is 9/1/2021: 89 and 90 days, and an unreadable date.
    for (const Case c : {Case{"6/4/2021", false, "resign-cant"}, Case{"6/3/2021", true, "resign-can"},
                         Case{"June", true, nullptr}}) {
        // Dates are written month first. From 4 June to 1 September is 26 + 31 + 31 + 1 = 89 days,
        // and starting on 3 June makes it 90, the first count that allows resigning. A start date
        // that cannot be read allows it too, so the user is never locked into a job by a bad
        // record.
        TRVUser::ClubRecord record;
        record._startDate = c.start;
        // The record must be in place before the pop-up comes in, since that is when it chooses
        // which set to show.
        store.CurrentUser->_currentClubRecords = record;
        resign->BringIn();
        host::App::RunFrames(30);
        // Exactly one of the two texts may be visible, and the resign buttons go with the first.
        EXPECT_EQ(resign->canResignText->gameObject()->activeSelf(), c.can) << c.start;
        EXPECT_EQ(resign->cantResignText->gameObject()->activeSelf(), !c.can) << c.start;
        EXPECT_EQ(resign->CanResignBtns.front()->activeSelf(), c.can) << c.start;
        if (c.golden) ExpectGolden(GoldenDir(), c.golden);
        resign->OnDismiss();
        host::App::RunFrames(30);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, SmallPopUpsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

} // namespace
