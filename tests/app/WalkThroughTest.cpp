// The game played end to end as a new user plays it: started as the app starts, on a fresh data
// folder, headless on the 60 fps simulated clock, driven only by pointer clicks at the buttons'
// places on the screen and the back key, then closed and started again in the same folder.
#include "../support/HostFixture.h"

#include "app/AppScreens.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "host/core/Input.h"
#include "host/core/Screen.h"
#include "host/core/Time.h"
#include "host/sdl/RenderBackend.h"
#include "host/ui/EventSystem.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/UiSystem.h"
#include "messages/MailManager.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/PrefKeys.h"
#include "model/SceneID.h"
#include "simulation/GameController.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hub/CalendarDisplay.h"
#include "ui/hub/CalendarEntry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Ten seconds of the game's clock: longer than any screen's transition or the loading scene.
constexpr int kSettleFrames = 600;
// A whole load of the seed world.
constexpr int kStartFrames = 6000;

std::string ActiveScene() { return host::SceneManager::GetActiveScene().name; }

bool InScene(SceneID scene, bool landscape = true) { return ActiveScene() == SceneName(scene, landscape); }

std::string TextOf(const char* objectName)
{
    host::GameObject* object = host::GameObject::Find(objectName);
    const host::Text* text = object ? object->GetComponent<host::Text>() : nullptr;
    return text ? text->text() : "<no " + std::string(objectName) + ">";
}

BasePanel* Panel(const char* objectName)
{
    PanelManager* manager = PanelManager::Instance.Get();
    return manager ? manager->GetPanelByName(objectName) : nullptr;
}

bool IsUnder(const host::GameObject* object, const host::GameObject* ancestor)
{
    for (const host::GameObject* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

std::string NextMatchText()
{
    return TextOf("Next Home Team") + " v " + TextOf("Next Away Team") + ", " + TextOf("Next Date");
}

std::string NextMatchOfTheGame()
{
    Club* club = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
    const Fixture* next = FixtureManager::GetNextFixtureForClub(club);
    if (!next) return "none";
    return next->_homeTeam->_clubName + " v " + next->_awayTeam->_clubName + ", " + next->_matchDate.ToString("D");
}

} // namespace

class WalkThroughTest : public HostFixture {
protected:
    void TearDown() override
    {
        host::GameObject::DestroyAll();
        host::UiSystem::Uninstall();
        host::UiSystem::Reset();
        host::Screen::Reset();
        CalendarDisplay::ClearActive();
        HostFixture::TearDown();
    }

    // The app's start: a fresh process in every way the game can tell, on the data folder as it
    // was left. No display: the screens are laid out, not drawn.
    void StartGame()
    {
        host::GameObject::DestroyAll();
        host::SceneManager::Reset();
        host::App::Reset();
        host::Prefs::Reset();
        host::Screen::Reset();
        host::UiSystem::Reset();
        CalendarDisplay::ClearActive();
        host::App::SetClock(host::App::Clock::Simulated);
        host::Time::targetFrameRate = 60;
        m_backend = std::make_unique<host::NullRenderBackend>(host::Screen::ReferenceResolution());
        host::UiSystem::Install(m_backend.get());
        AppScreens::InstallGame();
        host::SceneManager::LoadScene(SceneName(SceneID::Startup));
    }

    // What the app does once its loop has ended.
    void CloseGame() { AppScreens::EndGame(); }

    // One frame; an error it logged is kept (the last one, should a frame log several).
    void Frame()
    {
        const int errors = host::Log::Count(host::Log::Level::Error);
        host::App::Step();
        if (host::Log::Count(host::Log::Level::Error) != errors) m_errors.push_back(host::Log::LastMessage(host::Log::Level::Error));
    }

    // Frames until `done` holds (tested before each) or `frames` have run; whether it held.
    bool RunUntil(const std::function<bool()>& done, int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    // Frames until the screen takes touches again and stays so for a few frames (a scene change
    // asked for lands on the next frame): no input lock, which every transition and the strip
    // hold, and no scene on its way.
    void Settle(int frames = kSettleFrames)
    {
        int quiet = 0;
        const bool settled = RunUntil(
            [&quiet] {
                quiet = UIManager::Locked() || InScene(SceneID::Loading) ? 0 : quiet + 1;
                return quiet > 3;
            },
            frames);
        ASSERT_TRUE(settled) << "the screen is still busy in " << ActiveScene();
    }

    // A click where the user sees the button: it must be the topmost thing there.
    void Click(const char* objectName)
    {
        host::GameObject* button = host::GameObject::Find(objectName);
        ASSERT_NE(button, nullptr) << objectName << " is not on screen in " << ActiveScene();
        const host::Vector2 at = host::RectTransform::Of(button)->WorldRect().Center();
        const host::Graphic* hit = host::EventSystem::Raycast(at);
        ASSERT_TRUE(hit && IsUnder(hit->gameObject(), button))
            << objectName << " is covered by " << (hit ? hit->gameObject()->name() : std::string("nothing"));
        host::Input::InjectClick(at);
        Frame();
    }

    void ClickAndSettle(const char* objectName)
    {
        Click(objectName);
        Settle();
    }

    void ExpectHubAtRest(bool landscape)
    {
        EXPECT_EQ(ActiveScene(), SceneName(SceneID::Hub, landscape));
        BasePanel* home = Panel("Home Screen");
        ASSERT_NE(home, nullptr);
        EXPECT_TRUE(home->IsActive());
        EXPECT_FALSE(CalendarDisplay::_isActive);
        EXPECT_EQ(TextOf("Hub Date"), DateManager::gameDate.ToString("D"));
        EXPECT_EQ(TextOf("Hub Mail Count"), std::to_string(MailManager::GetUnreadMailCount()));
        EXPECT_EQ(NextMatchText(), NextMatchOfTheGame());
    }

    // The notices of ticker-tape messages, headlines and calls that came up, read and closed
    // one by one as the user does.
    void ReadNotices()
    {
        for (int notice = 0; notice < 50; ++notice) {
            BasePanel* popUp = Panel("Message PopUp");
            if (!popUp || !popUp->IsActive()) return;
            ++m_noticesRead;
            ClickAndSettle("Message Okay");
        }
        FAIL() << "the notices never end";
    }

    // A mail waiting for the user turns the advance button into the inbox: answered there, and
    // back to the hub.
    void AnswerWaitingMails()
    {
        ReadNotices();
        for (int mail = 0; mail < 20 && MailManager::GetFirstMailAwaitingAnswer() != nullptr; ++mail) {
            ClickAndSettle("Advance Button");
            ASSERT_TRUE(Panel("Inbox")->IsActive()) << "the advance button opens the waiting mail";
            ClickAndSettle("Placeholder Answer");
            ClickAndSettle("Placeholder Back");
            ExpectHubAtRest(DataManager::IsLandscape());
            ReadNotices();
        }
        ASSERT_EQ(MailManager::GetFirstMailAwaitingAnswer(), nullptr) << "the answers do not settle the mail";
    }

    // A fresh folder: the user creation, then one button to a career in the hub.
    void StartANewCareer()
    {
        StartGame();
        ASSERT_TRUE(RunUntil([] { return InScene(SceneID::UserCreation); }, kStartFrames)) << ActiveScene();
        Settle();
        EXPECT_EQ(GameController::Instance, nullptr);
        ClickAndSettle("Scene Button");
        ASSERT_TRUE(InScene(SceneID::Hub)) << ActiveScene();
        ASSERT_NE(GameController::Instance, nullptr);
        ASSERT_NE(GameController::Instance->GetMyClub(), nullptr);
        EXPECT_EQ(TextOf("Hub Club Name"), GameController::Instance->GetMyClub()->_clubName);
        ExpectHubAtRest(true);
    }

    // Advance: the strip rolls one cell a day while the hub follows the date, the mails and the
    // next match; a touch stops it at the end of that day.
    void AdvanceAndStopByATouch()
    {
        AnswerWaitingMails();
        const host::Date start = DateManager::gameDate;
        Click("Advance Button");
        auto* strip = dynamic_cast<CalendarDisplay*>(Panel("Calendar Display"));
        ASSERT_NE(strip, nullptr);
        EXPECT_TRUE(CalendarDisplay::_isActive);
        int days = 0;
        for (int frame = 0; frame < kSettleFrames && days < 3 && GameController::Instance->IsAdvancing(); ++frame) {
            const host::Date before = DateManager::gameDate;
            Frame();
            if (DateManager::gameDate == before) continue;
            ++days;
            SCOPED_TRACE(DateManager::gameDate.ToString());
            EXPECT_EQ(DateManager::gameDate, before.AddDays(1)) << "one day at a time";
            // The header moves on with the strip's step, not ahead of it.
            EXPECT_EQ(TextOf("Hub Date"), strip->ShownDate().ToString("D"));
            EXPECT_EQ(TextOf("Hub Mail Count"), std::to_string(MailManager::GetUnreadMailCount()));
            EXPECT_EQ(NextMatchText(), NextMatchOfTheGame());
            ASSERT_TRUE(RunUntil([&] { return !strip->Tweening() && strip->ActiveIndex() == strip->TargetIndex(); },
                                 kSettleFrames));
            const int cells = static_cast<int>(strip->_entries.size());
            EXPECT_EQ(strip->ActiveIndex(), (1 + days) % cells);
            EXPECT_EQ(strip->_entries[strip->ActiveIndex()]->_date, DateManager::gameDate);
            EXPECT_EQ(TextOf("Hub Date"), DateManager::gameDate.ToString("D"));
            EXPECT_EQ(TextOf("Calendar Month"), DateManager::gameDate.ToString("MMMM yyyy"));
        }
        ASSERT_GE(days, 1) << "the strip never started the days";
        ASSERT_TRUE(GameController::Instance->IsAdvancing()) << "the loop stopped by itself on " << DateManager::gameDate;
        // A touch anywhere on the strip, which holds the input lock while it is up.
        host::Input::InjectClick(host::RectTransform::Of(strip->gameObject())->WorldRect().Center());
        Frame();
        const host::Date touched = DateManager::gameDate;
        Settle();
        EXPECT_FALSE(GameController::Instance->IsAdvancing());
        EXPECT_LE(DateManager::gameDate, touched.AddDays(1)) << "the touch stops the loop at the end of the day";
        EXPECT_GT(DateManager::gameDate, start);
        ExpectHubAtRest(true);
    }

    // The layout button saves and brings the hub back in portrait.
    void SwitchToPortrait()
    {
        ReadNotices();
        const int slot = PrefKeys::LastSave.Get();
        ClickAndSettle("Layout Button");
        ASSERT_TRUE(InScene(SceneID::Hub, false)) << ActiveScene();
        EXPECT_TRUE(host::Screen::IsPortrait());
        EXPECT_EQ(PrefKeys::Orientation.Get(), 1);
        EXPECT_NE(PrefKeys::LastSave.Get(), slot) << "the way through the loading scene saves";
        ExpectHubAtRest(false);
    }

    // Every navigation button opens its screen, and its back button returns to the hub.
    void WalkTheNavigation()
    {
        struct Nav {
            const char* button;
            const char* screen;
        };
        for (const Nav nav : {Nav{"Nav Inbox", "Inbox"}, Nav{"Nav Squad", "Team Main"}, Nav{"Nav Staff", "Staff Main"},
                              Nav{"Nav Jobs", "Jobs"}, Nav{"Nav Club", "Club Board"}, Nav{"Nav Finances", "Finances"},
                              Nav{"Nav Fixtures", "Fixtures"}, Nav{"Nav Transfers", "Transfers"}, Nav{"Nav Youth", "Youth"},
                              Nav{"Nav Resign", "Resign PopUp"}, Nav{"Nav Restart", "Restart Question"},
                              Nav{"Hub Mail", "Inbox"}, Nav{"Squad Shortcut", "Team Main"}}) {
            SCOPED_TRACE(nav.button);
            ReadNotices();
            ClickAndSettle(nav.button);
            BasePanel* screen = Panel(nav.screen);
            ASSERT_NE(screen, nullptr);
            EXPECT_TRUE(screen->IsActive());
            ClickAndSettle("Placeholder Back");
            EXPECT_FALSE(screen->IsActive());
            ExpectHubAtRest(DataManager::IsLandscape());
        }
    }

    // Days on to the club's next match: the advance button then goes to the match, whose stand-in
    // plays it, and back to the hub on the same day. The next press goes on from that day.
    void PlayTheNextMatch()
    {
        for (int press = 0; press < 200 && !GameController::Instance->IsMatchDay(); ++press) {
            AnswerWaitingMails();
            if (GameController::Instance->IsMatchDay()) break;
            Click("Advance Button");
            // The days run until something stops them: a mail, the match.
            ASSERT_NO_FATAL_FAILURE(Settle(60 * kSettleFrames));
            ExpectHubAtRest(false);
        }
        ASSERT_TRUE(GameController::Instance->IsMatchDay()) << "no match by " << DateManager::gameDate;
        AnswerWaitingMails();
        Fixture* match = GameController::Instance->GetTodaysFixture();
        ASSERT_NE(match, nullptr);
        const host::Date matchDay = DateManager::gameDate;
        ClickAndSettle("Advance Button");
        ASSERT_TRUE(InScene(SceneID::MatchDay, false)) << ActiveScene();
        EXPECT_TRUE(match->_played);
        EXPECT_FALSE(TextOf("Scene Result").empty());
        ClickAndSettle("Scene Button");
        ExpectHubAtRest(false);
        EXPECT_EQ(DateManager::gameDate, matchDay);
        EXPECT_FALSE(GameController::Instance->IsMatchDay());
        EXPECT_EQ(PrefKeys::ForceLoss.Get(), 0);

        // The rest of the match day runs and the next day comes, with no second match; a touch
        // stops the days there.
        AnswerWaitingMails();
        Click("Advance Button");
        ASSERT_TRUE(RunUntil([&] { return DateManager::gameDate > matchDay; }, kSettleFrames)) << "the day after the match never comes";
        if (GameController::Instance->IsAdvancing()) {
            host::Input::InjectClick(host::Screen::Size() * 0.5f);
            Frame();
        }
        ASSERT_NO_FATAL_FAILURE(Settle());
        EXPECT_LE(DateManager::gameDate, matchDay.AddDays(2));
        ExpectHubAtRest(false);
    }

    // The stadium shortcut: its stand-in, and its button home, through the loading scene's save.
    void VisitTheStadium()
    {
        ReadNotices();
        ClickAndSettle("Stadium Shortcut");
        ASSERT_TRUE(InScene(SceneID::Stadium)) << ActiveScene();
        ClickAndSettle("Scene Button");
        ExpectHubAtRest(false);
    }

    // The errors logged, but for those of screens not built yet.
    std::vector<std::string> UnexpectedErrors() const
    {
        std::vector<std::string> unexpected;
        for (const std::string& error : m_errors)
            // The day's save is written without its notice pop-up, which the hub does not have yet.
            if (error != "Notification Pop Up does not exist") unexpected.push_back(error);
        return unexpected;
    }

    std::unique_ptr<host::NullRenderBackend> m_backend;
    std::vector<std::string> m_errors;
    int m_noticesRead = 0;
};

TEST_F(WalkThroughTest, ANewUserPlaysACareerAndComesBackToIt)
{
    host::Log::SetMinimumLevel(host::Log::Level::Warning);
    ASSERT_NO_FATAL_FAILURE(StartANewCareer());
    // The seed world's first load and the new manager's set-up log errors of their own, before the
    // screens take over; from here on the walk expects none.
    m_errors.clear();
    ASSERT_NO_FATAL_FAILURE(AdvanceAndStopByATouch());
    ASSERT_NO_FATAL_FAILURE(WalkTheNavigation());
    ASSERT_NO_FATAL_FAILURE(SwitchToPortrait());
    ASSERT_NO_FATAL_FAILURE(WalkTheNavigation());
    ASSERT_NO_FATAL_FAILURE(PlayTheNextMatch());
    ASSERT_NO_FATAL_FAILURE(VisitTheStadium());
    EXPECT_GT(m_noticesRead, 0) << "a career's first days bring messages to read";

    // The back key quits; the game comes back in the hub at the day it had reached.
    const host::Date reached = DateManager::gameDate;
    const int clubID = GameController::Instance->GetMyClub()->_clubID;
    const std::string mails = TextOf("Hub Mail Count");
    host::Input::InjectKeyPress(host::KeyCode::Escape);
    ASSERT_TRUE(RunUntil([] { return host::App::IsQuitting(); }, kSettleFrames));
    CloseGame();

    StartGame();
    ASSERT_TRUE(RunUntil([] { return InScene(SceneID::Hub, false) || InScene(SceneID::UserCreation); }, kStartFrames))
        << ActiveScene();
    ASSERT_TRUE(InScene(SceneID::Hub, false)) << "the saved career is not found";
    Settle();
    ASSERT_NE(GameController::Instance, nullptr);
    ASSERT_NE(GameController::Instance->GetMyClub(), nullptr);
    EXPECT_EQ(GameController::Instance->GetMyClub()->_clubID, clubID);
    EXPECT_EQ(DateManager::gameDate, reached);
    EXPECT_EQ(TextOf("Hub Mail Count"), mails);
    ExpectHubAtRest(false);
    EXPECT_EQ(UnexpectedErrors(), std::vector<std::string>{});
}
