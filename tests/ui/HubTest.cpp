// The mailbox first: the day-loop recorder names a helper after the mail class.
#include "messages/Mail.h"
#include "messages/MailManager.h"
#include "messages/TickerTapeList.h"

#include "HubWorld.h"

#include "host/core/Files.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/Utils.h"
#include "support/WorldBuilder.h"
#include "ui/framework/LoadingScene.h"
#include "ui/framework/WarningsPopUp.h"
#include "ui/hub/FormSlot.h"
#include "ui/hub/GameHubScene.h"
#include "ui/hub/HomeScreen_Panel.h"
#include "ui/hub/PlaceholderPanel.h"
#include "ui/hub/SnapshotPanel.h"

#include <fstream>
#include <set>

// The hub scene over the small world, with the real mailbox.
class HubTest : public HubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        MakeLeagueOfThree(today);
        user()._coins = 1000;
    }

    void TearDown() override
    {
        MailManager::HardReset();
        TickerTapeList::HardReset();
        HubWorld::TearDown();
    }

    // The scene with a controller, up to the end of its first frame.
    void BuildHub(bool landscape = true)
    {
        CreateController();
        GameHubScene::Build(landscape);
        host::App::Step();
        home = dynamic_cast<HomeScreen_Panel*>(PanelManager::Instance->GetPanelByName("Home Screen"));
        ASSERT_NE(home, nullptr);
    }

    static void Press(const char* button) { host::GameObject::Find(button)->GetComponent<host::Button>()->Press(); }
    // A quick click, pressed and released within one frame, at the middle of a part.
    static void Click(host::GameObject* part)
    {
        host::Input::InjectClick(host::RectTransform::Of(part)->WorldRect().Center());
        host::App::Step();
    }
    // The back button of the placeholder `screen`, clicked, and the frames of its transition.
    static void ClickBack(const char* screen)
    {
        host::GameObject* placeholder = host::GameObject::Find(screen);
        ASSERT_NE(placeholder, nullptr);
        for (host::RectTransform* child : host::RectTransform::Of(placeholder)->GetComponentsInChildren<host::RectTransform>())
            if (child->gameObject()->name() == "Placeholder Back") Click(child->gameObject());
        host::App::RunFrames(2);
    }
    static BasePanel* Shown(const char* name) { return PanelManager::Instance->GetPanelByName(name); }

    void AddMail(int32_t actionFlag)
    {
        MailManager::AddMail(MailType::PlayerInjured1, "Physio", 30, 0, actionFlag);
    }

    Fixture& Played(Club& home, Club& away, int homeGoals, int awayGoals, const host::Date& date)
    {
        Fixture& f = AddFixture(home, away, date, league->_compID);
        f._homeScore = static_cast<uint8_t>(homeGoals);
        f._awayScore = static_cast<uint8_t>(awayGoals);
        f._played = true;
        home.AddLeagueResult(homeGoals, awayGoals);
        away.AddLeagueResult(awayGoals, homeGoals);
        return f;
    }

    const host::Date today{2020, 9, 14};
    HomeScreen_Panel* home = nullptr;
};

// The four tests of the advance button, from the one that wins over all others to the last.
TEST_F(HubTest, TheAdvanceButtonTakesTheFirstTestThatApplies)
{
    BuildHub();
    auto* strip = dynamic_cast<CalendarDisplay*>(Shown("Calendar Display"));
    auto* inbox = dynamic_cast<InboxPlaceholder*>(Shown("Inbox"));
    ASSERT_TRUE(strip && inbox);

    // An ordinary day: the strip.
    home->AdvancePressed();
    EXPECT_TRUE(strip->IsActive());
    GameController::Instance->HaltAdvance();
    ASSERT_TRUE(host::App::RunUntil([&] { return !strip->IsActive() && !GameController::Instance->IsAdvancing(); }, 600));

    // The match day: straight to the match.
    GameController::Instance->_matchDay = true;
    home->AdvancePressed();
    EXPECT_EQ(log.Count("LoadScene:5"), 1);
    EXPECT_FALSE(strip->IsActive());

    // A mail waiting for an answer, even read and on a match day: the inbox.
    GameController::Instance->_matchDay = true;
    AddMail(0);
    MailManager::GetMail(false).front()->SetRead();
    home->AdvancePressed();
    EXPECT_TRUE(inbox->IsActive());
    EXPECT_EQ(inbox->mailOnLoad, static_cast<int64_t>(MailManager::GetMail(false).front()->_mailID));
    EXPECT_EQ(log.Count("LoadScene:5"), 1);
    home->_mailPanel = nullptr;
    home->AdvancePressed();
    EXPECT_EQ(log.Count("LoadScene:5"), 1) << "the mail ends the press even with no inbox to show it";
    home->_mailPanel = inbox;

    // A club without a league: the user leaves it, and nothing else happens.
    mine->SetCurrentLeague(nullptr);
    inbox->mailOnLoad = -1;
    home->AdvancePressed();
    EXPECT_EQ(GameController::Instance->GetMyClub(), nullptr);
    EXPECT_EQ(user()._club, TRVUser::Unemployed);
    EXPECT_EQ(inbox->mailOnLoad, -1);
}

// A quick click presses and releases within one frame: the press that brings the strip in is no
// touch that stops it after the first day.
TEST_F(HubTest, AQuickClickOnAdvanceRollsOnUntilATouch)
{
    BuildHub();
    auto* strip = dynamic_cast<CalendarDisplay*>(Shown("Calendar Display"));
    ASSERT_NE(strip, nullptr);
    const host::Date start = DateManager::gameDate;
    Click(host::GameObject::Find("Advance Button"));
    EXPECT_TRUE(strip->IsActive());
    ASSERT_TRUE(host::App::RunUntil([&] { return DateManager::gameDate >= start.AddDays(3); }, 600))
        << "stopped on " << DateManager::gameDate.ToString();
    EXPECT_TRUE(GameController::Instance->IsAdvancing());
    Click(host::GameObject::Find("Home Screen"));
    ASSERT_TRUE(host::App::RunUntil([&] { return !strip->IsActive() && !GameController::Instance->IsAdvancing(); }, 600));
    EXPECT_LE(DateManager::gameDate, start.AddDays(4)) << "a touch stops it at the day's end";
}

// While the strip rolls, the header's date is the day the strip has reached, in every frame, also
// across the end of a month.
TEST_F(HubTest, TheHeaderAndTheStripShowOneDateInEveryFrame)
{
    DateManager::SetDate(host::Date(2021, 1, 30));
    BuildHub();
    auto* strip = dynamic_cast<CalendarDisplay*>(Shown("Calendar Display"));
    ASSERT_NE(strip, nullptr);
    const host::Text* header = host::GameObject::Find("Hub Date")->GetComponent<host::Text>();
    const host::Text* month = strip->_monthText;
    ASSERT_NE(month, nullptr);
    int compared = 0;
    // Pressed again whenever something stops the days, until the month has turned.
    for (int frame = 0; frame < 3000 && DateManager::gameDate < host::Date(2021, 2, 2); ++frame) {
        if (!CalendarDisplay::_isActive && !GameController::Instance->IsAdvancing()) {
            while (MailManager::GetFirstMailAwaitingAnswer()) MailManager::GetFirstMailAwaitingAnswer()->_requiresAction = 1;
            home->AdvancePressed();
        }
        host::App::Step();
        if (!CalendarDisplay::_isActive || !strip->IsActive()) continue;
        const host::Date shown = strip->ShownDate();
        ASSERT_EQ(header->text(), shown.ToString("D")) << "frame " << frame << ", game date " << DateManager::gameDate.ToString();
        ASSERT_EQ(month->text(), shown.ToString("MMMM yyyy")) << "frame " << frame;
        ++compared;
    }
    EXPECT_GE(DateManager::gameDate, host::Date(2021, 2, 2)) << "the days never rolled";
    EXPECT_GT(compared, 20);
}

// A day reached by the loop that a mail stopped at its start: the club's match is today, though the
// day's matches have not been gone through yet. The button shows the match at once and its first
// press goes on to it.
TEST_F(HubTest, OnAMatchDayReachedBeforeAMailTheFirstPressGoesToTheMatch)
{
    Fixture& match = AddFixture(*rivalA, *mine, today, league->_compID);
    BuildHub();
    ASSERT_FALSE(GameController::Instance->IsMatchDay());
    EXPECT_EQ(home->AdvancementIconIndex(), 1) << "the match day's icon";
    home->AdvancePressed();
    ASSERT_TRUE(host::App::RunUntil([&] { return log.Count("LoadScene:5") == 1; }, 600)) << "the press did not go to the match";
    EXPECT_EQ(DateManager::gameDate, today);
    EXPECT_FALSE(match._played) << "the match is the user's to play";
    EXPECT_FALSE(GameController::Instance->IsAdvancing());
}

TEST_F(HubTest, TheInboxListsTheMailsAndItsAnswerLetTheCareerGoOn)
{
    BuildHub();
    AddMail(0);
    home->RefreshPanel();
    EXPECT_EQ(home->AdvancementIconIndex(), 2);
    home->AdvancePressed();
    auto* inbox = dynamic_cast<InboxPlaceholder*>(Shown("Inbox"));
    ASSERT_TRUE(inbox->IsActive());
    EXPECT_NE(inbox->ListText().find("Physio"), std::string::npos);
    EXPECT_NE(inbox->ListText().find(MailManager::GetMail(false).front()->_sendDate), std::string::npos);
    Press("Placeholder Answer");
    EXPECT_EQ(MailManager::GetFirstMailAwaitingAnswer(), nullptr);
    EXPECT_EQ(home->AdvancementIconIndex(), 0) << "the mailbox's change reaches the hub";
    Press("Placeholder Back");
    host::App::RunFrames(2);
    EXPECT_TRUE(home->IsActive());
    home->AdvancePressed();
    EXPECT_TRUE(CalendarDisplay::_isActive);
}

TEST_F(HubTest, TheRefreshShowsTheNextMatchThePositionAndOneSlotPerResult)
{
    Played(*mine, *rivalA, 2, 0, today.AddDays(-14));
    Played(*rivalB, *mine, 1, 1, today.AddDays(-7));
    Played(*mine, *rivalB, 0, 3, today.AddDays(-3));
    AddFixture(*rivalA, *mine, today.AddDays(4), league->_compID);
    BuildHub();
    home->_nmRound->SetText("stale");
    home->RefreshPanel();
    EXPECT_EQ(home->_nmRound->text(), "") << "a league fixture has no round";
    EXPECT_EQ(home->_nmHomeTeam->text(), rivalA->_clubName);
    EXPECT_EQ(home->_nmAwayTeam->text(), mine->_clubName);
    EXPECT_EQ(home->_nmCompetition->text(), CompetitionManager::GetCompetitionName(league->_compID));
    EXPECT_EQ(home->_nmNextMatchDate->text(), "Friday, September 18, 2020");
    EXPECT_EQ(home->_currentPosition->text(),
              Utils::StringFormat(host::Localisation::Get("CurrentlyPosInLeague"), mine->GetCurrentPositionString(), league->Name()));
    const std::vector<std::string> results = HomeScreen_Panel::SplitResults(mine->GetMatchHistory(5));
    ASSERT_EQ(results.size(), 3u);
    ASSERT_EQ(home->form.size(), 5u);
    for (size_t i = 0; i < home->form.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(home->form[i]->gameObject()->activeSelf(), i < 3);
        if (i < 3) {
            EXPECT_EQ(home->form[i]->_text->text(), results[i]);
        }
    }
    // Three results are three square slots side by side, not a row stretched over the card.
    host::App::Step();
    const host::Rect first = host::RectTransform::Of(home->form[0]->gameObject())->WorldRect();
    const host::Rect second = host::RectTransform::Of(home->form[1]->gameObject())->WorldRect();
    EXPECT_FLOAT_EQ(first.width, first.height);
    EXPECT_LT(first.width, host::RectTransform::Of(host::GameObject::Find("Form"))->WorldRect().width / 4);
    EXPECT_GT(second.x, first.x + first.width) << "apart";
    EXPECT_EQ(home->financePanel->Refreshes(), home->squadStaffPanel->Refreshes());
    EXPECT_GE(home->financePanel->Refreshes(), 2) << "the first frame and this refresh";

    // Without a club the position and the form are cleared; the next match stays.
    GameController::Instance->SetClub(nullptr, false, false, false);
    GameController::Instance->HaltAdvance();
    ASSERT_TRUE(RunUntilStopped());
    home->RefreshPanel();
    EXPECT_EQ(home->_currentPosition->text(), "");
    for (FormSlot* slot : home->form) EXPECT_FALSE(slot->gameObject()->activeSelf());
    EXPECT_EQ(home->_nmHomeTeam->text(), rivalA->_clubName);
}

// On the last day of a season the next one's fixtures are not drawn yet: a hub built then says
// there is no fixture, and shows the first one once it is drawn.
TEST_F(HubTest, AHubBuiltWithNoNextFixtureSaysSo)
{
    BuildHub();
    EXPECT_EQ(home->_nmRound->text(), "No fixture yet");
    for (host::Text* field : {home->_nmHomeTeam, home->_nmAwayTeam, home->_nmCompetition, home->_nmNextMatchDate})
        EXPECT_EQ(field->text(), "");
    AddFixture(*mine, *rivalB, today.AddDays(40), league->_compID);
    home->RefreshPanel();
    EXPECT_EQ(home->_nmRound->text(), "");
    EXPECT_EQ(home->_nmAwayTeam->text(), rivalB->_clubName);
}

// Before the first league match the rank is only the order of the table's names: no position.
TEST_F(HubTest, NoPositionIsShownBeforeTheFirstLeagueMatch)
{
    AddFixture(*rivalA, *mine, today.AddDays(4), league->_compID);
    mine->SetCurrentRank(1);
    BuildHub();
    EXPECT_EQ(home->_currentPosition->text(),
              Utils::StringFormat(host::Localisation::Get("YetToKickOffInLeague"), league->Name()));
    EXPECT_EQ(home->_currentPosition->text().find(mine->GetCurrentPositionString()), std::string::npos);
    Played(*mine, *rivalB, 1, 0, today.AddDays(-3));
    home->RefreshPanel();
    EXPECT_EQ(home->_currentPosition->text(),
              Utils::StringFormat(host::Localisation::Get("CurrentlyPosInLeague"), mine->GetCurrentPositionString(), league->Name()));
}

// In a language whose short results are longer than a letter, or of several bytes, each result
// still fills one slot whole and takes its colour.
TEST_F(HubTest, AShortResultOfTwoLettersFillsOneSlot)
{
    const std::string packed = DataFolder() + "/packed";
    host::Files::CreateFolder(packed + "/lang");
    host::Files::WriteText(packed + "/lang/en-US.json", "{\"CurrentlyPosInLeague\": \"{0} in the {1}\"}");
    host::Files::WriteText(packed + "/lang/xx.json", "{\"WonShort\": \"Wo\", \"LostShort\": \"Пр\", \"DrawnShort\": \"Dr\"}");
    host::Files::SetPackedFolder(packed);
    host::Localisation::Reset();
    host::Localisation::SetLanguage("xx");
    Played(*mine, *rivalA, 2, 0, today.AddDays(-14));
    Played(*mine, *rivalB, 0, 3, today.AddDays(-3));
    BuildHub();
    home->RefreshPanel();
    std::vector<std::string> shown;
    for (FormSlot* slot : home->form)
        if (slot->gameObject()->activeSelf()) shown.push_back(slot->_text->text());
    EXPECT_EQ(shown, (std::vector<std::string>{"Пр", "Wo"}));
    EXPECT_EQ(home->form[0]->_background->color(), host::Color::FromBytes(208, 6, 0));
    EXPECT_EQ(home->form[1]->_background->color(), host::Color::FromBytes(14, 106, 23));
}

TEST_F(HubTest, TheNavigationOpensEachPlaceholderAndBackReturnsHome)
{
    BuildHub();
    struct Case {
        const char* button;
        const char* screen;
    };
    for (const Case c : {Case{"Nav Inbox", "Inbox"}, Case{"Nav Squad", "Team Main"}, Case{"Nav Staff", "Staff Main"},
                         Case{"Nav Jobs", "Jobs"}, Case{"Nav Club", "Board - Club Overview"}, Case{"Nav Finances", "Finances"},
                         Case{"Nav Fixtures", "Fixtures"}, Case{"Nav Transfers", "Transfers Home"}, Case{"Nav Youth", "Youth Academy"},
                         Case{"Squad Shortcut", "Team Main"}}) {
        SCOPED_TRACE(c.button);
        Press(c.button);
        host::App::RunFrames(2);
        EXPECT_TRUE(Shown(c.screen)->IsActive());
        EXPECT_FALSE(home->IsActive());
        ClickBack(c.screen);
        EXPECT_TRUE(home->IsActive());
    }
    for (const Case c : {Case{"Nav Resign", "Resign PopUp"}, Case{"Nav Restart", "Restart Question"}}) {
        SCOPED_TRACE(c.button);
        Press(c.button);
        host::App::RunFrames(2);
        EXPECT_TRUE(Shown(c.screen)->IsActive());
        EXPECT_TRUE(home->IsActive()) << "a pop-up over the hub";
        ClickBack(c.screen);
        EXPECT_FALSE(Shown(c.screen)->IsActive()) << "the pop-up's back closes it";
        EXPECT_TRUE(home->IsActive());
    }
    EXPECT_EQ(dynamic_cast<PlaceholderPanel*>(Shown("Board - Club Overview"))->SubjectClub(), mine);
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 0) << host::Log::LastMessage(host::Log::Level::Error);
    host::SceneManager::RegisterScene(SceneName(SceneID::Loading), [] {});
    Press("Stadium Shortcut");
    host::App::Step();
    EXPECT_EQ(LoadingScene::s_nextScene, SceneID::Stadium);
    EXPECT_EQ(host::SceneManager::GetActiveScene().name, SceneName(SceneID::Loading));
}

// A save written over frames must not see the world change between its steps: clicks on the hub do
// nothing until it has ended, however it ends.
TEST_F(HubTest, ClicksDoNothingWhileASaveIsWrittenOverFrames)
{
    BuildHub();
    auto* inbox = dynamic_cast<InboxPlaceholder*>(Shown("Inbox"));
    ASSERT_NE(inbox, nullptr);
    auto click = [](const char* button) {
        host::Input::InjectClick(host::RectTransform::Of(host::GameObject::Find(button))->WorldRect().Center());
        host::App::Step();
    };
    auto saving = [] { return DataManager::Instance->SaveOverFramesRunning(); };
    enum class End { Written, Failed, Abandoned };
    for (const End end : {End::Written, End::Failed, End::Abandoned}) {
        SCOPED_TRACE(static_cast<int>(end));
        // A write late in the save: each part is one step, its write done on the save's own thread.
        if (end == End::Failed) host::Files::FailNthWrite(6);
        PanelManager::DoNotifiedSave();
        ASSERT_TRUE(saving());
        const host::Date date = DateManager::gameDate;
        click("Advance Button");
        click("Nav Inbox");
        host::Input::InjectKeyPress(host::KeyCode::Escape);
        host::App::Step();
        ASSERT_TRUE(saving()) << "the clicks fell within the save";
        EXPECT_FALSE(host::App::IsQuitting()) << "the back key does not cut the save short";
        EXPECT_FALSE(CalendarDisplay::_isActive);
        EXPECT_FALSE(inbox->IsActive());
        EXPECT_EQ(DateManager::gameDate, date);
        if (end == End::Abandoned) {
            // Emptying the world stops the save where it is; the world is gone, so this case is last.
            DataManager::Instance->ResetData(false, false);
            host::App::Step();
            EXPECT_FALSE(UIManager::Locked()) << "an abandoned save gives the screens back";
            break;
        }
        ASSERT_TRUE(host::App::RunUntil([&] { return !saving(); }, 500));
        host::App::RunFrames(2);
        BasePanel* warning = PanelManager::Instance->GetWarningPopUp();
        EXPECT_EQ(warning->IsActive(), end == End::Failed);
        if (warning->IsActive()) {
            warning->Dismiss();
            host::App::RunFrames(2);
        }
        click("Nav Inbox");
        EXPECT_TRUE(inbox->IsActive()) << "the screens answer again";
        inbox->GoToLastPanel();
        host::App::RunFrames(2);
        ASSERT_TRUE(home->IsActive());
    }
}

// The day loop's pop-ups reach the hub: the new season's processing panel, the advancing pop-up,
// and a world reset under the strip takes it down.
TEST_F(HubTest, TheDaysPopUpsComeUpInTheHub)
{
    BuildHub();
    ScreenRequests::Post(ScreenRequest::ShowPanel{ScreenRequest::Panel::Processing});
    host::App::RunFrames(2);
    EXPECT_TRUE(Shown("Processing Panel")->IsActive());
    GameController::ProcessingStageChanged.Invoke(5);
    host::App::RunFrames(2);
    EXPECT_FALSE(Shown("Processing Panel")->IsActive());
    PanelManager::Instance->ShowAdvancingPopUp();
    host::App::RunFrames(2);
    EXPECT_TRUE(Shown("Advancing PopUp")->IsActive());
    PanelManager::Instance->HideAdvancingPopUp();

    home->AdvancePressed();
    ASSERT_TRUE(CalendarDisplay::_isActive);
    ScreenRequests::Post(ScreenRequest::CalendarStripCleared{});
    EXPECT_FALSE(CalendarDisplay::_isActive);
    EXPECT_FALSE(ScreenRequests::CalendarStripActive());
}

TEST_F(HubTest, TheBackKeyQuitsOnlyWithNoPopUpUp)
{
    BuildHub();
    ScreenRequests::Post(ScreenRequest::Warning{"SaveFailedTitle", "disk full"});
    host::Input::InjectKeyPress(host::KeyCode::Escape);
    host::App::RunFrames(2);
    EXPECT_FALSE(host::App::IsQuitting());
    dynamic_cast<WarningsPopUp*>(PanelManager::Instance->GetWarningPopUp())->Dismiss();
    host::App::RunFrames(2);
    host::Input::InjectKeyPress(host::KeyCode::Escape);
    host::App::RunFrames(2);
    EXPECT_TRUE(host::App::IsQuitting());
}

// ---- The daily coin bonus, on the device clock of the test.

class DailyBonusTest : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        // The announcement is kept as the channel keeps a request nobody serves.
        ui::PanelRequestServer::Uninstall();
        ScreenRequests::SetServer(nullptr);
        CreateController();
        panel = host::GameObject::Create("Hub")->AddComponent<HomeScreen_Panel>();
    }

    void RunAt(const host::LocalDateTime& now)
    {
        host::Clock::SetNowSource([now] { return now; });
        panel->CheckForDailyCoinBonus();
    }

    static std::vector<QueuedTicker> Tickers() { return QueuedTickers(); }
    // Daily bonuses waiting in the rewards.
    static int DailyRewards()
    {
        const std::vector<RewardType> rewards = ServicesState::Rewards();
        return static_cast<int>(std::count(rewards.begin(), rewards.end(), RewardType::Daily));
    }

    HomeScreen_Panel* panel = nullptr;
};

TEST_F(DailyBonusTest, OncePerCalendarDayOfTheDevice)
{
    using T = host::LocalDateTime;
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        T now;
        bool started;
        int32_t daysBefore;
        int32_t daysAfter;
        int32_t coinsAfter;
        std::string storedAfter;  // empty: the clock's now
        int rewards;
    };
    const T newYear{{2021, 1, 1}, 0, 0, 5};
    const std::vector<Case> cases = {
        {"first launch", std::nullopt, {{2020, 12, 31}, 23, 59, 0}, false, 7, 1, 1000, "", 0},
        {"unreadable", std::string("yesterday"), {{2020, 12, 31}, 9, 0, 0}, false, 7, 1, 1000, "", 0},
        {"same day later", std::string("12/31/2020 8:00:00 AM"), {{2020, 12, 31}, 23, 0, 0}, true, 7, 7, 1000,
         "12/31/2020 8:00:00 AM", 0},
        {"clock set back", std::string("1/2/2021 8:00:00 AM"), newYear, true, 7, 7, 1000, "1/2/2021 8:00:00 AM", 0},
        {"next day across the year", std::string("12/31/2020 11:59:00 PM"), newYear, true, 7, 8, 1000, "", 1},
        {"a gap of days", std::string("12/20/2020 3:00:00 PM"), newYear, true, 7, 1, 1000, "", 1},
        {"first bonus", std::string("12/31/2020 1:00:00 PM"), newYear, false, 7, 8, 1400, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenRequests::HardReset();
        EmptyMessageQueues();
        log.Clear();
        services.Reset();
        if (c.stored) PrefKeys::LastLogOn.Set(*c.stored);
        else PrefKeys::LastLogOn.Delete();
        user().DailyBonusStarted = c.started;
        user().ConsecutiveDaysPlayed = c.daysBefore;
        user()._coins = 1000;
        RunAt(c.now);
        EXPECT_EQ(user().ConsecutiveDaysPlayed, c.daysAfter);
        EXPECT_EQ(user()._coins, c.coinsAfter);
        EXPECT_EQ(PrefKeys::LastLogOn.Get(), c.storedAfter.empty() ? c.now.ToGeneralString() : c.storedAfter);
        EXPECT_EQ(DailyRewards(), c.rewards);
        EXPECT_TRUE(user().DailyBonusStarted || !c.started);
        const bool firstPaid = !c.started && c.coinsAfter > 1000;
        EXPECT_EQ(user().DailyBonusStarted, c.started || firstPaid);
        ASSERT_EQ(Tickers().size(), firstPaid ? 1u : 0u);
        if (firstPaid) {
            EXPECT_EQ(Tickers()[0].panelType, static_cast<int32_t>(TickerTapePanelType::DailyBonus));
            EXPECT_EQ(Tickers()[0].subjectID, mine->_clubID);
            EXPECT_EQ(Tickers()[0].param1, 400);
            EXPECT_EQ(Tickers()[0].advanceBtnText, "ButtonOkay");
            EXPECT_EQ(Tickers()[0].backBtnText, "");
        }
    }
}

TEST_F(DailyBonusTest, TheHundredthDayInARowUnlocksTheAchievementAndLaterDaysAskAgain)
{
    user().DailyBonusStarted = true;
    user().ConsecutiveDaysPlayed = 98;
    PrefKeys::LastLogOn.Set("3/1/2021 10:00:00 AM");
    RunAt({{2021, 3, 2}, 10, 0, 0});
    EXPECT_FALSE(services.Unlocked(Achievement::Play100ConsecutiveDays)) << "the 99th";
    RunAt({{2021, 3, 3}, 10, 0, 0});
    EXPECT_TRUE(services.Unlocked(Achievement::Play100ConsecutiveDays)) << "the 100th";
    services.Reset();
    RunAt({{2021, 3, 4}, 10, 0, 0});
    EXPECT_EQ(user().ConsecutiveDaysPlayed, 101);
    EXPECT_TRUE(services.Unlocked(Achievement::Play100ConsecutiveDays)) << "asked again on the 101st";
}

// Without a club the first bonus has nobody to announce it: it is paid all the same.
TEST_F(DailyBonusTest, AFirstBonusWhileUnemployedIsPaidWithoutAMessage)
{
    GameController::Instance->SetClub(nullptr, false, false, false);
    GameController::Instance->HaltAdvance();
    ASSERT_TRUE(RunUntilStopped());
    ScreenRequests::HardReset();
    EmptyMessageQueues();
    PrefKeys::LastLogOn.Set("6/30/2021 10:00:00 PM");
    RunAt({{2021, 7, 1}, 6, 30, 0});
    EXPECT_TRUE(Tickers().empty());
    EXPECT_EQ(user()._coins, 1400);
    EXPECT_TRUE(user().DailyBonusStarted);
    EXPECT_EQ(PrefKeys::LastLogOn.Get(), "7/1/2021 6:30:00 AM");
    EXPECT_EQ(DailyRewards(), 0);
}

TEST(LocalDateTimeTest, TheGeneralPatternIsWrittenAndReadBack)
{
    struct Case {
        host::LocalDateTime time;
        const char* text;
    };
    for (const Case c : {Case{{{2020, 6, 7}, 0, 0, 0}, "6/7/2020 12:00:00 AM"}, Case{{{2020, 12, 31}, 12, 5, 9}, "12/31/2020 12:05:09 PM"},
                         Case{{{2021, 1, 1}, 23, 59, 59}, "1/1/2021 11:59:59 PM"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.time.ToGeneralString(), c.text);
        EXPECT_EQ(host::LocalDateTime::Parse(c.text), c.time);
    }
    EXPECT_EQ(host::LocalDateTime::Parse("6/7/2020"), (host::LocalDateTime{{2020, 6, 7}}));
    EXPECT_EQ(host::LocalDateTime::Parse("6/7/2020 14:30"), (host::LocalDateTime{{2020, 6, 7}, 14, 30, 0}));
    for (const char* bad : {"", "yesterday", "13/1/2020 1:00:00 PM", "6/7/2020 13:00:00 PM", "6/7/2020 10:61:00 AM"})
        EXPECT_FALSE(host::LocalDateTime::Parse(bad)) << bad;
}

// The placeholders' buttons, each screen brought in and at rest: a lone back button in the middle
// of the card, the inbox's answer and back side by side with room between them.
void ExpectPlaceholderButtonsInPlace()
{
    auto partOf = [](const char* screen, const char* part) {
        BasePanel* panel = PanelManager::Instance->GetPanelByName(screen);
        panel->BringIn();
        host::App::RunFrames(120);
        for (host::RectTransform* child : host::RectTransform::Of(panel->gameObject())->GetComponentsInChildren<host::RectTransform>())
            if (child->gameObject()->name() == part) return child->WorldRect();
        ADD_FAILURE() << screen << " shows no " << part;
        return host::Rect();
    };
    const host::Rect card = partOf("Team Main", "Placeholder Card");
    const host::Rect lone = partOf("Team Main", "Placeholder Back");
    EXPECT_NEAR(lone.Center().x, card.Center().x, 1.0f);
    const host::Rect inbox = partOf("Inbox", "Placeholder Card");
    const host::Rect answer = partOf("Inbox", "Placeholder Answer");
    const host::Rect back = partOf("Inbox", "Placeholder Back");
    EXPECT_GT(back.x - (answer.x + answer.width), 20.0f) << "the inbox's two buttons keep apart";
    EXPECT_GE(answer.x, inbox.x);
    EXPECT_LE(back.x + back.width, inbox.x + inbox.width);
}

TEST_F(HubTest, ThePlaceholdersButtonsSitWhereTheyBelongInLandscape)
{
    BuildHub(true);
    ExpectPlaceholderButtonsInPlace();
}

TEST_F(HubTest, ThePlaceholdersButtonsSitWhereTheyBelongInPortrait)
{
    host::Screen::SetOrientation(host::ScreenOrientation::Portrait);
    BuildHub(false);
    ExpectPlaceholderButtonsInPlace();
    host::Screen::Reset();
}

// The navigation's labels read as one row: one size, the largest at which the longest fits; the
// advance label is no smaller than they are in either layout.
TEST_F(HubTest, TheNavigationLabelsShareOneSizeAndTheAdvanceLabelKeepsItsOwn)
{
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        host::GameObject::DestroyAll();
        host::Screen::SetOrientation(landscape ? host::ScreenOrientation::LandscapeLeft : host::ScreenOrientation::Portrait);
        BuildHub(landscape);
        host::App::Step();
        const auto label = [](const std::string& button) {
            return host::GameObject::Find(button)->GetComponentInChildren<host::Text>(true);
        };
        std::set<int> sizes;
        bool oneAtItsOwnFit = false;
        for (const std::string button : {"Nav Inbox", "Nav Squad", "Nav Staff", "Nav Jobs", "Nav Club", "Nav Finances",
                                         "Nav Fixtures", "Nav Transfers", "Nav Youth", "Nav Resign", "Nav Restart",
                                         "Nav Achievements", "Nav Trophies", "Nav Settings", "Nav Options"}) {
            host::Text* text = label(button);
            sizes.insert(text->DrawnFontSize());
            text->SetResizeTextMaxSize(text->fontSize());
            oneAtItsOwnFit = oneAtItsOwnFit || text->DrawnFontSize() == *sizes.begin();
        }
        EXPECT_EQ(sizes.size(), 1u);
        EXPECT_TRUE(oneAtItsOwnFit) << "the shared size is the longest label's own";
        EXPECT_GE(host::GameObject::Find("Advance Label")->GetComponent<host::Text>()->DrawnFontSize(), *sizes.begin())
            << "the advance label is no smaller than the navigation's";
    }
    host::Screen::Reset();
}

// A number has no space to wrap at: the coins and the unread count shrink to one line of their
// boxes rather than break between digits.
TEST_F(HubTest, TheCoinsAndMailCountShrinkToOneLine)
{
    user()._coins = 1234567890;
    BuildHub(true);
    host::GameObject::Find("Hub Mail Count")->GetComponent<host::Text>()->SetText("1234567890");
    for (const char* number : {"Hub Coins", "Hub Mail Count"}) {
        SCOPED_TRACE(number);
        auto* text = host::GameObject::Find(number)->GetComponent<host::Text>();
        const host::TextLayoutResult& layout = text->CurrentLayout();
        EXPECT_EQ(layout.lines.size(), 1u);
        EXPECT_FALSE(layout.brokeWord);
        EXPECT_LT(text->DrawnFontSize(), text->fontSize());
    }
}
