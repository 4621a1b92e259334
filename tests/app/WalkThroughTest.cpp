// The game played end to end as a new user plays it, by the scripts under scripts/: started as
// the app starts, on a fresh data folder, on the 60 fps simulated clock, driven only by touches at
// the parts' places on the screen, the hub's advance button and the back key, then closed and
// started again in the same folder. The checks watch the steps and the frames of the run.
#include "messages/MessageCounts.h"
#include "messages/Newspaper.h"
#include "../support/HostFixture.h"
#include "../support/GoldenImage.h"
#include "../support/CloudCalls.h"
#include "../support/NoClubHub.h"

#include "app/AppScreens.h"
#include "app/Script.h"
#include "app/ScriptedRun.h"
#include "screens/media/ResignPopup.h"
#include "screens/messages/MailBox_Panel.h"
#include "screens/messages/MailDisplay_Panel.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "host/core/Files.h"
#include "host/core/Platform.h"
#include "host/core/Screen.h"
#include "host/core/Time.h"
#include "host/sdl/RenderBackend.h"
#include "host/sdl/SdlRenderBackend.h"
#include "host/ui/Text.h"
#include "host/ui/UiSystem.h"
#include "markets/transfers/TransferMarket.h"
#include "screens/career/ScoutSearch_Panel.h"
#include "media/MatchDayPrePressConference.h"
#include "media/PMPressConference.h"
#include "messages/MailManager.h"
#include "messages/ShownPopUps.h"
#include "messages/TickerAnswers.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/BinaryWriter.h"
#include "competitions/CompetitionManager.h"
#include "host/core/FolderCloud.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/MatchSquad.h"
#include "model/MatchStats.h"
#include "model/Player.h"
#include "model/PrefKeys.h"
#include "services/RateAppManager.h"
#include "services/Reward.h"
#include "model/SceneID.h"
#include "ui/framework/PanelManager.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "screens/career/LoanOffersPanel.h"
#include "screens/career/MyStaffDataCard.h"
#include "screens/career/PlayerInfo_Panel.h"
#include "screens/career/StaffSearchDataCard.h"
#include "markets/staff/StaffTransferMarket.h"
#include "model/MailType.h"
#include "model/Staff.h"
#include "screens/markets/StaffAgreeCompensationPopUp.h"
#include "screens/markets/TransfersMakeOfferPopUp.h"
#include "screens/matchday/FixtureList.h"
#include "screens/matchday/FixturesResultsDisplay_Panel.h"
#include "screens/matchday/TodaysFixturesPanel.h"
#include "screens/media/GrowInCard.h"
#include "services/Avatar.h"
#include "services/SupportCode.h"
#include "host/core/Clock.h"
#include "host/core/Prefs.h"
#include "host/core/Localisation.h"
#include "simulation/GameController.h"
#include "simulation/SquadController.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/PanelGroup.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/ScreenKind.h"
#include "ui/hub/CalendarDisplay.h"
#include "ui/hub/CalendarEntry.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string ActiveScene() { return host::SceneManager::GetActiveScene().name; }

bool InScene(SceneID scene, bool landscape = true) { return ActiveScene() == SceneName(scene, landscape); }

std::string TextOf(const char* objectName)
{
    host::GameObject* object = host::GameObject::Find(objectName);
    const host::Text* text = object ? object->GetComponent<host::Text>() : nullptr;
    return text ? text->text() : "<no " + std::string(objectName) + ">";
}

BasePanel* Panel(const std::string& objectName)
{
    PanelManager* manager = PanelManager::Instance.Get();
    return manager ? manager->GetPanelByName(objectName) : nullptr;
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

std::vector<Script::Step> ReadScript(const std::string& name)
{
    std::string error;
    std::vector<Script::Step> steps =
        Script::Read(std::string(TestSourceDir()) + "/app/scripts/" + name, ScriptedRun::Verbs(), error);
    EXPECT_EQ(error, "");
    return steps;
}

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

std::string LayoutName(const ::testing::TestParamInfo<bool>& info) { return info.param ? "Portrait" : "Landscape"; }

// A side's score on the result screen: its shoot-out goals in brackets after a shoot-out.
std::string FinalScore(const Fixture& fixture, bool home)
{
    if (fixture.WentToPenalties()) return "(" + std::to_string(home ? fixture._homePenalties : fixture._awayPenalties) + ")";
    return std::to_string(home ? fixture._homeScore : fixture._awayScore);
}

// The career as the user left it, to be found again after the game is opened once more.
struct Career {
    host::Date date;
    int clubID = -1;
    std::string mails;
};

} // namespace

class WalkThroughTest : public HostFixture {
protected:
    void TearDown() override
    {
        AppScreens::EndGame();
        host::UiSystem::Reset();
        host::Screen::Reset();
        CalendarDisplay::ClearActive();
        HostFixture::TearDown();
    }

    // Plays the script on the app's own start; the run's frames and steps are watched by `checks`.
    ScriptedRun::Outcome Play(const std::string& script, bool portrait, host::RenderBackend& backend)
    {
        m_run = std::make_unique<ScriptedRun>(ReadScript(script), ScriptedRun::TheGame(&backend, portrait), &backend);
        m_run->afterFrame = [this] {
            KeepErrors();
            if (m_eachFrame) m_eachFrame();
        };
        m_run->afterStep = [this](const Script::Step& step) { AfterStep(step); };
        return m_run->Run();
    }

    // A script played in one layout at the phone's small size, on the software renderer.
    void PlaySmall(const std::string& script, bool portrait)
    {
        host::Log::SetMinimumLevel(host::Log::Level::Warning);
        m_backend = std::make_unique<host::SoftwareRenderBackend>(portrait ? 540 : 960, portrait ? 960 : 540);
        ASSERT_EQ(Play(script, portrait, *m_backend), ScriptedRun::Outcome::Done) << m_run->Failure();
    }

    virtual void AfterStep(const Script::Step& step) = 0;

    void KeepErrors()
    {
        const int errors = host::Log::Count(host::Log::Level::Error);
        if (errors != m_errorCount) m_errors.push_back(host::Log::LastMessage(host::Log::Level::Error));
        m_errorCount = errors;
    }

    // The run's screenshots against the stored pictures of their layout (taken again with
    // TREVALLO_UPDATE_GOLDEN); each is kept among the test artifacts.
    void ExpectShotsMatchStored(const std::vector<std::string>& shots, bool portrait)
    {
        const std::string layout = portrait ? "-portrait" : "-landscape";
        for (const std::string& shot : shots) {
            SCOPED_TRACE(shot);
            const std::filesystem::path taken = DataFolder() + "/screenshots/" + shot + ".png";
            const std::filesystem::path kept = golden::OutputDir() / (shot + layout + ".png");
            ASSERT_TRUE(std::filesystem::exists(taken)) << taken;
            std::filesystem::copy_file(taken, kept, std::filesystem::copy_options::overwrite_existing);
            golden::ExpectMatchesStored(kept, std::filesystem::path(__FILE__).parent_path() / "golden" / kept.filename());
        }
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

    // What the game holds of the career now.
    static Career CareerNow()
    {
        Career career;
        career.date = DateManager::gameDate;
        if (GameController::Instance && GameController::Instance->GetMyClub())
            career.clubID = GameController::Instance->GetMyClub()->_clubID;
        career.mails = TextOf("Hub Mail Count");
        return career;
    }

    void ExpectCareerFound(const Career& left, bool landscape)
    {
        ASSERT_TRUE(InScene(SceneID::Hub, landscape)) << "the saved career is not found: " << ActiveScene();
        const Career found = CareerNow();
        EXPECT_EQ(found.clubID, left.clubID);
        EXPECT_EQ(found.date, left.date);
        EXPECT_EQ(found.mails, left.mails);
        ExpectHubAtRest(landscape);
    }

    std::unique_ptr<host::SoftwareRenderBackend> m_backend;
    std::unique_ptr<ScriptedRun> m_run;
    // Called after each frame of the run, after the error check.
    std::function<void()> m_eachFrame;
    std::vector<std::string> m_errors;
    int m_errorCount = 0;
};

// A new user's first career, every screen of the hub, both layouts, a match and the stadium.
class FirstCareerWalk : public WalkThroughTest {
protected:
    void AfterStep(const Script::Step& step) override
    {
        const std::string& s = step.source;
        SCOPED_TRACE(s);
        const bool landscape = DataManager::IsLandscape();
        if (s == "new-career") {
            ASSERT_NE(GameController::Instance, nullptr);
            ASSERT_NE(GameController::Instance->GetMyClub(), nullptr);
            EXPECT_EQ(TextOf("Hub Club Name"), GameController::Instance->GetMyClub()->_clubName);
            ExpectHubAtRest(true);
            // The seed world's first load and the new manager's set-up log errors of their own,
            // before the screens take over; from here on the walk expects none.
            m_errors.clear();
            m_start = m_dayWatched = DateManager::gameDate;
            m_run->afterFrame = [this] { KeepErrors(); WatchTheStrip(); };
        } else if (s == "advance-days 3") {
            EXPECT_EQ(DateManager::gameDate, m_start.AddDays(3)) << "the touch stops the days at the third";
            EXPECT_GE(m_daysSeen, 1) << "the strip never started the days";
            EXPECT_FALSE(GameController::Instance->IsAdvancing());
            ExpectHubAtRest(true);
            m_run->afterFrame = [this] {
            KeepErrors();
            if (m_eachFrame) m_eachFrame();
        };
        } else if (s == "wait-for PM Continue") {
            // The button shows once the result is saved and the hub is loaded.
            EXPECT_TRUE(IsScene(ActiveScene(), SceneID::PostMatch));
            EXPECT_EQ(PrefKeys::ForceLoss.Get(), 0);
        } else if (StartsWith(s, "open ") || StartsWith(s, "wait-for ")) {
            BasePanel* screen = Panel(step.part);
            ASSERT_NE(screen, nullptr);
            EXPECT_TRUE(screen->IsActive());
        } else if (s == "click Placeholder Back" || s == "click Squad Back" || (s == "settle" && IsScene(ActiveScene(), SceneID::Hub)) ||
                   StartsWith(s, "advance-days")) {
            ExpectHubAtRest(landscape);
        } else if (s == "click Layout Button") {
            m_slotBeforeLayout = PrefKeys::LastSave.Get();
        } else if (s == "expect-scene Game Hub Port" && m_slotBeforeLayout >= 0) {
            EXPECT_TRUE(host::Screen::IsPortrait());
            EXPECT_EQ(PrefKeys::Orientation.Get(), 1);
            EXPECT_NE(PrefKeys::LastSave.Get(), m_slotBeforeLayout) << "the way through the loading scene saves";
            m_slotBeforeLayout = -1;
        } else if (s == "advance-to-match-day") {
            // A notice may stop the days on the match day's morning, before its matches.
            ASSERT_TRUE(GameController::Instance->IsMatchDay() || GameController::Instance->MatchDayAhead());
            m_matchDay = DateManager::gameDate;
        } else if (s == "expect-scene Match Day Port") {
            m_match = GameController::Instance->GetTodaysFixture();
            ASSERT_NE(m_match, nullptr);
            EXPECT_EQ(DateManager::gameDate, m_matchDay);
            EXPECT_FALSE(m_match->_played) << "played at kick-off, not before";
        } else if (s == "click Preview Begin Match") {
            EXPECT_FALSE(m_match->_played) << "played live from kick-off";
        } else if (s == "until-log Full time: click-if Live Skip" && m_match) {
            EXPECT_TRUE(m_match->_played);
        } else if (s == "wait-for End Match Panel" && m_match) {
            EXPECT_EQ(TextOf("FT Home Score"), FinalScore(*m_match, true));
        } else if (s == "click End Match Continue" && m_match) {
            m_match = nullptr;
            m_backFromTheMatch = true;
        } else if (s == "expect-scene Game Hub Port" && m_backFromTheMatch) {
            m_backFromTheMatch = false;
            EXPECT_EQ(DateManager::gameDate, m_matchDay);
            EXPECT_FALSE(GameController::Instance->IsMatchDay());
            EXPECT_EQ(PrefKeys::ForceLoss.Get(), 0);
        }
        if (s != "quit" && s != "load" && GameController::Instance) m_left = CareerNow();
    }

    // Each day the strip rolls: the hub follows the date, the mails and the next match, and the
    // strip's cell comes to rest on the new date.
    void WatchTheStrip()
    {
        auto* strip = dynamic_cast<CalendarDisplay*>(Panel("Calendar Display"));
        if (!strip || !CalendarDisplay::_isActive) return;
        if (DateManager::gameDate != m_dayWatched) {
            EXPECT_EQ(DateManager::gameDate, m_dayWatched.AddDays(1)) << "one day at a time";
            m_dayWatched = DateManager::gameDate;
            ++m_daysSeen;
            // The header moves on with the strip's step, not ahead of it.
            EXPECT_EQ(TextOf("Hub Date"), strip->ShownDate().ToString("D"));
            EXPECT_EQ(TextOf("Hub Mail Count"), std::to_string(MailManager::GetUnreadMailCount()));
            EXPECT_EQ(NextMatchText(), NextMatchOfTheGame());
            m_stripToCheck = true;
        }
        if (m_stripToCheck && !strip->Tweening() && strip->ActiveIndex() == strip->TargetIndex()) {
            m_stripToCheck = false;
            EXPECT_EQ(strip->_entries[strip->ActiveIndex()]->_date, DateManager::gameDate);
            EXPECT_EQ(TextOf("Hub Date"), DateManager::gameDate.ToString("D"));
            EXPECT_EQ(TextOf("Calendar Month"), DateManager::gameDate.ToString("MMMM yyyy"));
        }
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

    host::Date m_start;
    host::Date m_dayWatched;
    int m_daysSeen = 0;
    bool m_stripToCheck = false;
    int m_slotBeforeLayout = -1;
    Fixture* m_match = nullptr;
    host::Date m_matchDay;
    bool m_backFromTheMatch = false;
    Career m_left;
};

TEST_F(FirstCareerWalk, ANewUserPlaysACareerAndComesBackToIt)
{
    host::Log::SetMinimumLevel(host::Log::Level::Warning);
    // The screens are laid out, not drawn.
    host::NullRenderBackend backend(host::Screen::ReferenceResolution());
    ASSERT_EQ(Play("first-career.txt", false, backend), ScriptedRun::Outcome::Done) << m_run->Failure();
    EXPECT_GT(m_run->ClosedOnTheWay(), 0) << "a career's first days bring messages to read";
    ExpectCareerFound(m_left, false);
    EXPECT_EQ(UnexpectedErrors(), std::vector<std::string>{});
}

// The short walk in each layout: a month of a new career, saved, closed, opened and pictured.
class ShortWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        if (step.source == "new-career") m_start = DateManager::gameDate;
        if (step.source == "advance-days 30") {
            EXPECT_EQ(DateManager::gameDate, m_start.AddDays(30));
        } else if (step.source == "save") {
            m_left = CareerNow();
        } else if (step.source == "load") {
            ExpectCareerFound(m_left, !GetParam());
        } else if (step.source == "open Fixtures") {
            auto* fixtures = dynamic_cast<FixturesResultsDisplay_Panel*>(PanelManager::Instance->GetPanelByName("Fixtures"));
            ASSERT_NE(fixtures, nullptr) << "the fixtures screen, not its placeholder";
            const Club* mine = GameController::Instance->GetMyClub();
            ASSERT_FALSE(fixtures->fixtureList->Shown().empty()) << "the season of the user's club";
            for (const Fixture* f : fixtures->fixtureList->Shown()) EXPECT_TRUE(f->InvolvesClub(mine));
        }
    }

    host::Date m_start;
    Career m_left;
};

TEST_P(ShortWalk, AMonthIsSavedAndFoundAgain)
{
    host::Log::SetMinimumLevel(host::Log::Level::Warning);
    const bool portrait = GetParam();
    const host::Vector2 size = portrait ? host::Vector2{1080, 1920} : host::Vector2{1920, 1080};
    host::SoftwareRenderBackend backend(static_cast<int>(size.x), static_cast<int>(size.y));
    ASSERT_EQ(Play("walk-through.txt", portrait, backend), ScriptedRun::Outcome::Done) << m_run->Failure();
    EXPECT_TRUE(host::Files::FileExists(DataFolder() + "/screenshots/hub.png"));
    EXPECT_TRUE(host::Files::FileExists(DataFolder() + "/screenshots/fixtures.png"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ShortWalk, ::testing::Values(false, true), LayoutName);

// The first match day in each layout: from today's fixture through the line-ups to the full-time
// score and back to the hub, the pre-match and team selection screens drawn and compared with
// stored pictures.
class MatchDayWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        const std::string& s = step.source;
        if (s == "advance-to-match-day") {
            m_matchDay = DateManager::gameDate;
        } else if (s == "wait-for Prematch Panel") {
            m_match = GameController::Instance->GetTodaysFixture();
            ASSERT_NE(m_match, nullptr);
            EXPECT_EQ(DateManager::gameDate, m_matchDay);
            EXPECT_EQ(TextOf("Prematch Home Name"), m_match->_homeTeam->_clubName);
            EXPECT_EQ(PrefKeys::ForceLoss.Get(), 1) << "a match begun and not yet saved counts as lost";
        } else if (s == "wait-for Team Selection Panel") {
            m_picked = Squad()._activePlayers;
        } else if (s == "drag Marker 11 -> Marker 3") {
            EXPECT_NE(Squad()._activePlayers[3], m_picked[3]) << "the substitute is on in slot 3";
            EXPECT_EQ(Squad()._reserves.at(0), m_picked[3]) << "the starter sits on the bench";
        } else if (s == "drag Marker 3 -> Marker 11") {
            EXPECT_EQ(Squad()._activePlayers, m_picked) << "and back";
        } else if (s == "screenshot team-selection") {
            EXPECT_EQ(Squad().GetFormation(true), FormationID::_442);
            m_picked = Squad()._activePlayers;
            m_bench = Squad()._reserves;
        } else if (s == "wait-for Live Match Panel") {
            ASSERT_EQ(m_match->_fixtureType, FixtureType::Friendly) << "a friendly goes from the line-ups to the match";
            EXPECT_FALSE(m_match->_played) << "played live from kick-off";
        } else if (s == "until-log Full time: click-if Live Skip") {
            ASSERT_TRUE(m_match->_played);
            // The match was played with the line-up as the user left it.
            const Club::Squad& lists = GameController::Instance->GetMyClub()->_squad;
            EXPECT_EQ(lists._lastStartingEleven, std::vector<Player*>(m_picked.begin(), m_picked.end()));
            EXPECT_EQ(lists._lastStartingSubs, m_bench);
        } else if (s == "wait-for End Match Panel") {
            EXPECT_EQ(TextOf("FT Away Score"), FinalScore(*m_match, false));
        } else if (s == "settle" && m_match->_played) {
            EXPECT_TRUE(IsScene(ActiveScene(), SceneID::Hub));
            EXPECT_EQ(DateManager::gameDate, m_matchDay);
            EXPECT_EQ(PrefKeys::ForceLoss.Get(), 0) << "the result is saved";
        }
    }

    static MatchSquad& Squad() { return GameController::Instance->GetMyClub()->_squadController->GetMatchSquad(); }

    Fixture* m_match = nullptr;
    host::Date m_matchDay;
    std::array<Player*, MatchSquad::SlotCount> m_picked{};
    std::vector<Player*> m_bench;
};

TEST_P(MatchDayWalk, TheMatchIsPlayedFromTodaysFixtureToTheHub)
{
    const bool portrait = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlaySmall("match-day.txt", portrait));
    ExpectShotsMatchStored({"prematch", "team-selection"}, portrait);
}

INSTANTIATE_TEST_SUITE_P(Layouts, MatchDayWalk, ::testing::Values(false, true), LayoutName);

// A new user's roads into a career in each layout, on a fresh data folder and with no quick start:
// the names typed on the name entry, then a job from the lists or a club of his own; the saved
// slot holds what he typed. The screens on the way are drawn and compared with stored pictures.
class NewUserWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step&) override {}

    // The user record and his club as the save slot holds them.
    void ExpectSavedManager(const std::string& nationality, Country preferred)
    {
        const TRVUser& user = *DataManager::Instance->CurrentUser;
        EXPECT_EQ(user._firstName, "Ada");
        EXPECT_EQ(user._lastName, "Lowe");
        EXPECT_EQ(user._nationality, nationality);
        EXPECT_EQ(user._prefCountry, preferred);
        EXPECT_EQ(user.reputation, 50.0f);
        EXPECT_EQ(user.experience, 40);
        ASSERT_NE(GameController::Instance->GetMyClub(), nullptr);
        EXPECT_EQ(user._club, GameController::Instance->GetMyClub()->_clubID);
        DataManager::Instance->SaveGame();
        EXPECT_TRUE(host::Files::FileExists(DataFolder() + "/" + std::to_string(PrefKeys::LastSave.Get()) + "/UserBinary.trv"));
    }

};

TEST_P(NewUserWalk, TheNameEntryLeadsThroughTheJobListsToAnyClubsHub)
{
    ASSERT_NO_FATAL_FAILURE(PlaySmall("new-career.txt", GetParam()));
    ASSERT_TRUE(IsScene(ActiveScene(), SceneID::Hub));
    ExpectSavedManager("English", Country::France);
    const Club& club = *GameController::Instance->GetMyClub();
    EXPECT_EQ(club._countryID, Country::France) << "any club of the preferred country's top league";
    EXPECT_TRUE(DataManager::Instance->CurrentUser->playingAnyClubMode);
    const Avatar::Ids face = Avatar::Ids::Unpack(DataManager::Instance->CurrentUser->_avatar);
    EXPECT_EQ(face.gender, 0) << "a new user's face is a man's";
    EXPECT_EQ(face.hairStyle, 5);
    EXPECT_EQ(face.skinColor, 4);
    ExpectShotsMatchStored({"name-entry", "avatar-editor", "jobs", "any-club"}, GetParam());
}

TEST_P(NewUserWalk, AFoundedClubCarriesItsTypedNamesAndKit)
{
    ASSERT_NO_FATAL_FAILURE(PlaySmall("found-club.txt", GetParam()));
    ASSERT_TRUE(IsScene(ActiveScene(), SceneID::Hub));
    ExpectSavedManager("Scottish", Country::England);
    const Club& club = *GameController::Instance->GetMyClub();
    EXPECT_EQ(club._clubName, "Harbour Rovers");
    EXPECT_EQ(club._ground, "Quay Park");
    EXPECT_EQ(club._countryID, Country::Scotland);
    EXPECT_EQ(club._kitStyle, 2) << "the third style is pattern 2";
    EXPECT_EQ(DataManager::Instance->CurrentUser->_clubBadge, 5);
    EXPECT_EQ(DataManager::Instance->CurrentUser->CustomClub, club._clubID);
    EXPECT_NE(DataManager::Instance->CurrentUser->_avatar, 0) << "the confirmed face is kept";
    ExpectShotsMatchStored({"found-club-names", "found-club-badge"}, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Layouts, NewUserWalk, ::testing::Values(false, true), LayoutName);

// The club's screens of a new career, each opened from the hub through the screens before it.
class ClubScreensWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        if (!StartsWith(step.source, "open ")) return;
        BasePanel* screen = Panel(step.part);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->IsActive());
    }
};

TEST_P(ClubScreensWalk, EachScreenOpensFromTheHubAndGoesBack)
{
    const bool portrait = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlaySmall("club-screens.txt", portrait));
    for (const char* shot : {"finances", "finance-breakdown", "budgets", "investments", "squad-list", "squad-cards", "squad-info", "player-stats", "club-overview", "academy", "academy-manager", "training-academy"})
        EXPECT_TRUE(host::Files::FileExists(DataFolder() + "/screenshots/" + shot + ".png")) << shot;
    ExpectShotsMatchStored({"stadium-facilities"}, portrait);
    EXPECT_TRUE(Panel("Home Screen")->IsActive());
}

INSTANTIATE_TEST_SUITE_P(Layouts, ClubScreensWalk, ::testing::Values(false, true), LayoutName);

// The first waiting mail of a new career, opened by the advance button and left by the back key.
class InboxWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        if (StartsWith(step.source, "screenshot")) {
            auto* display = dynamic_cast<MailDisplay_Panel*>(Panel("Mail Display"));
            ASSERT_NE(display, nullptr);
            EXPECT_TRUE(display->IsActive());
            ASSERT_NE(display->GetMail(), nullptr);
            shown = display->GetMail()->_mailID;
        }
    }
    uint32_t shown = 0;
};

TEST_P(InboxWalk, TheAdvanceButtonOpensTheWaitingMail)
{
    const bool portrait = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlaySmall("inbox.txt", portrait));
    ExpectShotsMatchStored({"mail-display"}, portrait);
    auto* inbox = dynamic_cast<MailBox_Panel*>(Panel("Inbox"));
    ASSERT_NE(inbox, nullptr);
    EXPECT_TRUE(inbox->IsActive());
    const std::vector<Mail*> listed = inbox->Listed();
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [this](const Mail* m) { return m->_mailID == shown; }))
        << "the mail opened is listed";
}

INSTANTIATE_TEST_SUITE_P(Layouts, InboxWalk, ::testing::Values(false, true), LayoutName);

// A manager without a club in his own hub: the job offers that wait for him open from the advance
// button, are answered there and lead on to the interview.
class NoClubMailWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        const std::string& s = step.source;
        if (s == "new-career") LeaveTheClubWithTwoOffers();
        if (s == "wait-for Mail Letter") {
            auto* display = dynamic_cast<MailDisplay_Panel*>(PanelManager::Instance->GetMailDisplayPanel());
            ASSERT_NE(display, nullptr);
            ASSERT_NE(display->GetMail(), nullptr);
            EXPECT_EQ(display->GetMail()->_requiresAction, 0) << "an offer waiting for an answer";
            m_opened.push_back(display->GetMail()->_clubID);
        }
        if (s == "click Mail Left") {
            EXPECT_TRUE(std::none_of(MailManager::MailBox().begin(), MailManager::MailBox().end(),
                                     [this](const auto& mail) { return mail->_clubID == m_opened.front(); }))
                << "the declined offer is gone";
        }
    }

    void LeaveTheClubWithTwoOffers()
    {
        noclubhub::LeaveTheClubForTheHub(!GetParam());
        std::vector<Club*> offering;
        for (const auto& club : DataManager::Instance->Clubs)
            if (club->GetCurrentLeague() && offering.size() < 2) offering.push_back(club.get());
        ASSERT_EQ(offering.size(), 2u);
        for (size_t i = 0; i < offering.size(); ++i) {
            NewMail mail;
            mail.mailType = i == 0 ? MailType::JobEmail1 : MailType::JobEmail2;
            const Club* club = offering[i];
            mail.sender = club->_clubName;
            mail.expiry = 4;
            mail.actionFlag = 0;
            mail.clubID = club->_clubID;
            MailManager::AddMail(mail);
        }
    }

    // The clubs of the offers opened, in order.
    std::vector<int32_t> m_opened;
};

TEST_P(NoClubMailWalk, TheOffersAreReadAndAnsweredWithoutAClub)
{
    const bool portrait = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlaySmall("no-club-mail.txt", portrait));
    ExpectShotsMatchStored({"no-club-hub-walk", "no-club-table", "no-club-mail", "no-club-inbox", "no-club-interview"}, portrait);
    BasePanel* interview = PanelManager::Instance->GetPanelByKind(ui::ScreenKind::InterviewPanel);
    ASSERT_NE(interview, nullptr);
    EXPECT_TRUE(interview->IsActive());
    ASSERT_EQ(m_opened.size(), 2u);
    EXPECT_NE(m_opened[0], m_opened[1]) << "each offer opened once";
}

INSTANTIATE_TEST_SUITE_P(Layouts, NoClubMailWalk, ::testing::Values(false, true), LayoutName);

// A move of the budgets is kept by the save and found again after the game is opened once more.
class BudgetsWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        const std::string& s = step.source;
        if (s == "load") m_loaded = true;
        if (s != "open Budgets" && s != "click Budget To Wages") return;
        const FinanceController& books = GameController::Instance->GetMyClub()->GetFinanceController();
        if (s == "open Budgets" && !m_loaded) {
            m_funds = books._transferBudget;
            m_wages = books.GetTotalWageBudget();
            m_step = static_cast<int32_t>(0.05 * books.GetInitialWeeklyWageBudget() * 52);
            ASSERT_GT(m_step, 0);
            return;
        }
        // Just moved, and again as the slot gave it back.
        EXPECT_EQ(books._transferBudget, m_funds - m_step);
        EXPECT_EQ(books.GetTotalWageBudget(), m_wages + m_step);
        m_checked += s == "open Budgets" ? 1 : 0;
    }

    bool m_loaded = false;
    int32_t m_funds = 0;
    int32_t m_wages = 0;
    int32_t m_step = 0;
    int m_checked = 0;
};

TEST_P(BudgetsWalk, AMoveToTheWagesIsKeptInTheSlot)
{
    const bool portrait = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlaySmall("budgets.txt", portrait));
    EXPECT_EQ(m_checked, 1) << "the loaded career's budgets were not read";
}

INSTANTIATE_TEST_SUITE_P(Layouts, BudgetsWalk, ::testing::Values(false, true), LayoutName);

// The first league match day in each layout: past the friendlies, the line-ups confirmed as
// picked lead to today's fixtures of the league, then to the home side's preview, drawn and
// compared with stored pictures, and the match.
class LeagueMatchDayWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        const std::string& s = step.source;
        if (s == "wait-for Prematch Panel") {
            m_match = GameController::Instance->GetTodaysFixture();
            ASSERT_NE(m_match, nullptr);
            EXPECT_EQ(m_match->_fixtureType, FixtureType::League);
        } else if (s == "wait-for Todays Fixtures Panel") {
            auto* todays = dynamic_cast<TodaysFixturesPanel*>(Panel("Todays Fixtures Panel"));
            ASSERT_NE(todays, nullptr);
            EXPECT_GT(todays->Shown().size(), 1u) << "the league's other matches of the day";
            for (const Fixture* f : todays->Shown()) {
                EXPECT_EQ(f->_compID, m_match->_compID);
                EXPECT_EQ(f->_matchDate, m_match->_matchDate);
            }
            EXPECT_NE(std::find(todays->Shown().begin(), todays->Shown().end(), m_match), todays->Shown().end());
        } else if (s == "screenshot squad-preview") {
            EXPECT_EQ(TextOf("Preview Team Name"), m_match->_homeTeam->_clubName);
            const MatchSquad& squad = m_match->_homeTeam->_squadController->GetMatchSquad();
            EXPECT_EQ(ActiveChildren("Preview Pitch"), MatchSquad::SlotCount);
            EXPECT_EQ(ActiveChildren("Preview Subs"), static_cast<int>(squad._reserves.size()));
            EXPECT_FALSE(m_match->_played);
        } else if (s == "wait-for Live Match Panel") {
            EXPECT_FALSE(m_match->_played) << "played live from kick-off";
        } else if (s == "wait-for End Match Panel") {
            EXPECT_TRUE(m_match->_played);
        } else if (s == "settle" && m_match && m_match->_played) {
            EXPECT_TRUE(IsScene(ActiveScene(), SceneID::Hub));
            EXPECT_EQ(PrefKeys::ForceLoss.Get(), 0) << "the result is saved";
        }
    }

    static int ActiveChildren(const char* objectName)
    {
        host::GameObject* object = host::GameObject::Find(objectName);
        if (!object) return -1;
        int active = 0;
        for (const host::GameObject* child : object->children()) active += child->activeSelf() ? 1 : 0;
        return active;
    }

    Fixture* m_match = nullptr;
};

TEST_P(LeagueMatchDayWalk, TheLineUpsLeadThroughTodaysFixturesToThePreview)
{
    const bool portrait = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlaySmall("league-match-day.txt", portrait));
    ExpectShotsMatchStored({"squad-preview"}, portrait);
}

INSTANTIATE_TEST_SUITE_P(Layouts, LeagueMatchDayWalk, ::testing::Values(false, true), LayoutName);

// A league match with the press in each layout: a question left for the conference, the answer,
// the staff's words at the break, the match's figures, the saved result and both managers'
// statements before the hub.
class PostMatchWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        const std::string& s = step.source;
        if (s == "wait-for Squad Preview Panel") {
            m_match = GameController::Instance->GetTodaysFixture();
            ASSERT_NE(m_match, nullptr);
            EXPECT_EQ(m_match->_fixtureType, FixtureType::League);
            // A question left by the club's messages is asked before the match.
            MatchDayPrePressConference::SetPendingPreMatchQuestion(PreConferenceType::PressConfQ2, -1);
        } else if (s == "wait-for Press Neutral") {
            EXPECT_FALSE(TextOf("Press Speech").empty());
        } else if (s == "wait-for Post Match Summary Panel") {
            EXPECT_EQ(TextOf("Summary Away Score"), std::to_string(m_match->_awayScore - m_match->_awayPenalties));
            EXPECT_FALSE(TextOf("Summary Row 2 Home").empty()) << "the figures read from the engine";
        } else if (s == "wait-for PM Continue") {
            ASSERT_TRUE(m_match->_played);
        } else if (s == "wait-for Press Continue") {
            // The home side speaks first, then the away side: its manager, or a winner's player.
            Club* side = m_statements++ == 0 ? m_match->_homeTeam : m_match->_awayTeam;
            EXPECT_EQ(TextOf("Press Result"), PMPressConference::ScoreLine(*m_match));
            EXPECT_TRUE(SpeaksFor(*side, TextOf("Press Speaker Name"))) << TextOf("Press Speaker Name");
            EXPECT_FALSE(TextOf("Press Statement").empty());
        } else if (s == "settle" && m_match && m_match->_played && !m_backHome) {
            // The result's three posts grow in, one after another.
            EXPECT_TRUE(m_run->RunUntil([] { return Grown("FT Posts 3"); }, 300));
            EXPECT_TRUE(Grown("FT Posts 1") && Grown("FT Posts 2"));
        } else if (s == "settle" && host::GameObject::Find("Half Time Panel")) {
            // The manager's word at the break grows in first.
            EXPECT_TRUE(m_run->RunUntil([] { return Grown("HT Team Talk 1"); }, 300));
        } else if (s == "wait-for Home Screen") {
            m_backHome = m_match != nullptr;
        } else if (s == "settle" && m_backHome) {
            EXPECT_TRUE(IsScene(ActiveScene(), SceneID::Hub));
            EXPECT_EQ(PrefKeys::ForceLoss.Get(), 0) << "the result is saved";
            EXPECT_EQ(MatchDayPrePressConference::PendingQuestion(), PreConferenceType::None);
            EXPECT_EQ(m_statements, 2);
        }
    }

    static bool SpeaksFor(Club& side, const std::string& name)
    {
        const Staff* manager = side.GetStaffMember(StaffType::Manager);
        if (manager && manager->_name == name) return true;
        for (const Player* player : side._squad._allPlayers)
            if (player->_playerName == name) return true;
        return false;
    }

    static bool Grown(const char* part)
    {
        const host::GameObject* card = host::GameObject::Find(part);
        return card && card->GetComponent<GrowInCard>()->CanAdvance();
    }

    Fixture* m_match = nullptr;
    int m_statements = 0;
    bool m_backHome = false;
};

TEST_P(PostMatchWalk, ThePressBeforeAndAfterTheMatchLeadToTheHub)
{
    const bool portrait = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlaySmall("post-match.txt", portrait));
    ExpectShotsMatchStored({"pre-match-press", "half-time-talk", "social-cards-league", "match-summary", "post-match-results", "post-match-press"}, portrait);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PostMatchWalk, ::testing::Values(false, true), LayoutName);

// The first match watched live in each layout: the engine's own ticks from kick-off, a
// substitution and a formation change, the break, the whistle and the saved result.
class LiveMatchWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        const std::string& s = step.source;
        if (s == "wait-for Live Match Panel" && !m_match) {
            m_match = GameController::Instance->GetTodaysFixture();
            ASSERT_NE(m_match, nullptr);
            EXPECT_FALSE(m_match->_played);
            m_kickOff = m_run->Frames();
        } else if (s == "click Change Card 9") {
            m_off = Squad()._activePlayers[9];
        } else if (s == "click Changes Confirm") {
            EXPECT_NE(Squad()._activePlayers[9], m_off) << "the substitute is on";
            EXPECT_EQ(Squad()._stats._subsMade, 1);
            EXPECT_NE(m_off->_lastMatchStats._endTime, -1);
        } else if (s == "until-log Full time: click-if Half Time Resume") {
            ASSERT_TRUE(m_match->_played);
            EXPECT_GE(m_run->Frames() - m_kickOff, 1000) << "played tick by tick";
            EXPECT_EQ(TextOf("Live Home Score"), std::to_string(m_match->_homeScore - m_match->_homePenalties));
        } else if (s == "wait-for End Match Panel") {
            EXPECT_EQ(TextOf("FT Away Score"), FinalScore(*m_match, false));
        } else if (s == "wait-for PM Continue") {
            EXPECT_TRUE(IsScene(ActiveScene(), SceneID::PostMatch));
            EXPECT_EQ(PrefKeys::ForceLoss.Get(), 0) << "saved before continue shows";
            EXPECT_FALSE(TextOf("League Table Title").empty());
        } else if (s == "settle" && m_match && m_match->_played) {
            EXPECT_TRUE(IsScene(ActiveScene(), SceneID::Hub));
            EXPECT_EQ(PrefKeys::ForceLoss.Get(), 0) << "the result is saved";
            EXPECT_FALSE(GameController::Instance->IsMatchDay()) << "the next advance skips the played fixture";
        }
    }

    static MatchSquad& Squad() { return GameController::Instance->GetMyClub()->_squadController->GetMatchSquad(); }

    Fixture* m_match = nullptr;
    Player* m_off = nullptr;
    int m_kickOff = 0;
};

TEST_P(LiveMatchWalk, TheMatchIsWatchedFromKickOffToTheSavedResult)
{
    const bool portrait = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlaySmall("live-match.txt", portrait));
    ExpectShotsMatchStored({"match-changes", "half-time", "mid-play", "live-match", "match-result", "player-records", "post-match"}, portrait);
}

INSTANTIATE_TEST_SUITE_P(Layouts, LiveMatchWalk, ::testing::Values(false, true), LayoutName);

// The highlight test screen in each layout: a clip, a goal's celebration, the scene rebuilt in snow.
class HighlightTestWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& /*step*/) override {}
};

TEST_P(HighlightTestWalk, ClipsPlayCelebrateAndTheSceneComesBackInSnow)
{
    const bool portrait = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlaySmall("highlight-test.txt", portrait));
    ExpectShotsMatchStored({"highlight-celebration", "highlight-snow"}, portrait);
}

INSTANTIATE_TEST_SUITE_P(Layouts, HighlightTestWalk, ::testing::Values(false, true), LayoutName);

// A match watched with replays on in each layout: a replay over the match, which then plays on
// to the whistle and keeps the score it logged.
class LiveHighlightWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        const std::string& s = step.source;
        if (s == "wait-for Live Match Panel" && !m_match) {
            m_match = GameController::Instance->GetTodaysFixture();
            ASSERT_NE(m_match, nullptr);
        } else if (s == "screenshot live-highlight") {
            const host::GameObject* view = host::GameObject::Find("Highlight View");
            EXPECT_NE(view, nullptr) << "the replay is on screen";
            EXPECT_FALSE(m_match->_played);
        } else if (s == "until-log Full time: click-if Half Time Resume") {
            ASSERT_TRUE(m_match->_played);
            m_logged = std::to_string(m_match->_homeScore) + "-" + std::to_string(m_match->_awayScore);
        } else if (s == "wait-for End Match Panel") {
            EXPECT_EQ(TextOf("FT Away Score"), FinalScore(*m_match, false));
        } else if (s == "wait-for Home Screen" && m_match) {
            EXPECT_TRUE(IsScene(ActiveScene(), SceneID::Hub));
            EXPECT_EQ(PrefKeys::ForceLoss.Get(), 0) << "the result is saved";
            EXPECT_EQ(std::to_string(m_match->_homeScore) + "-" + std::to_string(m_match->_awayScore), m_logged);
        }
    }

    Fixture* m_match = nullptr;
    std::string m_logged;
};

TEST_P(LiveHighlightWalk, AReplayPlaysAndTheMatchGoesOnToTheSavedResult)
{
    const bool portrait = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlaySmall("live-highlight.txt", portrait));
    ExpectShotsMatchStored({"live-highlight"}, portrait);
}

INSTANTIATE_TEST_SUITE_P(Layouts, LiveHighlightWalk, ::testing::Values(false, true), LayoutName);

// The match day as a user may leave it: quit during the live match, or with the post-match save
// failing. A match never finished is settled as lost on the next start; one played but not saved
// is settled by the next save that succeeds and costs nothing.
class LeftMatchWalk : public WalkThroughTest {
protected:
    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        const std::string& s = step.source;
        if (s == "wait-for Live Match Panel") {
            const Fixture* match = GameController::Instance->GetTodaysFixture();
            ASSERT_NE(match, nullptr);
            m_date = match->_matchDate;
            m_clubID = GameController::Instance->GetMyClub()->_clubID;
        } else if (s == "quit") {
            EXPECT_EQ(PrefKeys::ForceLoss.Get(), 1) << "left in the match-day scene";
        } else if (s == "advance-days 1") {
            const Fixture* match = Match();
            ASSERT_NE(match, nullptr);
            EXPECT_TRUE(match->_played) << "settled, not replayed";
            EXPECT_EQ(match->_homeTeamID == m_clubID ? match->_homeScore : match->_awayScore, 0) << "as a forced loss";
            EXPECT_NE(match->GetWinner(), nullptr);
            EXPECT_EQ(PrefKeys::ForceLoss.Get(), 0) << "the day is saved with the flag cleared";
        } else if (s == "click End Match Continue") {
            // The post-match save's first file.
            host::Files::FailNthWrite(1);
        } else if (s == "wait-for PM Continue") {
            EXPECT_EQ(PrefKeys::ForceLoss.Get(), 1) << "the save failed: a restart counts the match lost";
        } else if (s == "advance-to-match-day" && m_clubID >= 0) {
            const Fixture* match = Match();
            ASSERT_NE(match, nullptr);
            EXPECT_TRUE(match->_played);
            EXPECT_EQ(PrefKeys::ForceLoss.Get(), 0) << "a later save settled it";
            const GameController* game = GameController::Instance;
            EXPECT_TRUE(game->IsMatchDay() || game->MatchDayAhead()) << "the next match day is played, not lost";
        }
    }

    // The user's fixture of the day the match was begun.
    const Fixture* Match() const
    {
        for (const Fixture* f : FixtureManager::GetFixturesForDate(m_date))
            if (f->_homeTeamID == m_clubID || f->_awayTeamID == m_clubID) return f;
        return nullptr;
    }

    host::Date m_date;
    int m_clubID = -1;
};

TEST_F(LeftMatchWalk, AMatchQuitHalfWayIsSettledAsLostOnTheNextStart)
{
    ASSERT_NO_FATAL_FAILURE(PlaySmall("quit-mid-match.txt", false));
}

TEST_F(LeftMatchWalk, AFailedPostMatchSaveIsSettledByTheNextSaveThatSucceeds)
{
    ASSERT_NO_FATAL_FAILURE(PlaySmall("post-match-save-fails.txt", false));
}

// The medical centre upgraded from the stadium screen in each layout: the job is kept through a
// save, a restart and a second save, and its cost is booked once as development.
class StadiumWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        Club* club = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
        if (step.source == "click Medical Upgrade") {
            ASSERT_NE(club, nullptr);
            m_level = club->_medicalLevel;
            m_devCosts = club->GetFinanceController()._twDevCosts;
        } else if (step.source == "click Upgrade Pay Money") {
            m_cost = club->GetFinanceController()._twDevCosts - m_devCosts;
            EXPECT_GT(m_cost, 0);
        } else if (step.source == "save" && m_saves++ == 1) {
            ASSERT_NE(club, nullptr);
            const TRVUser* user = World::CurrentUser();
            ASSERT_NE(user, nullptr);
            ASSERT_EQ(user->constructionJobs.size(), 1u);
            const ConstructionJob& job = user->constructionJobs[0];
            EXPECT_EQ(job._jobType, ConstructionType::medical);
            EXPECT_EQ(job._clubID, club->_clubID);
            EXPECT_EQ(job._newLevel, m_level + 1);
            EXPECT_EQ(job._jobLength, 40 * (m_level + 1));
            EXPECT_EQ(club->GetFinanceController()._twDevCosts, m_devCosts + m_cost);
        }
    }

    int m_level = 0;
    int32_t m_devCosts = 0;
    int32_t m_cost = 0;
    int m_saves = 0;
};

TEST_P(StadiumWalk, AMedicalUpgradeIsPaidAndKept)
{
    const bool portrait = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlaySmall("stadium-medical.txt", portrait));
    EXPECT_EQ(m_saves, 2);
}

INSTANTIATE_TEST_SUITE_P(Layouts, StadiumWalk, ::testing::Values(false, true), LayoutName);

// The gate price set from the commercial overview and a seating plan started from the stadium, in
// each layout: each is saved, and a third run that only opens and saves the slot keeps both.
class StadiumBusinessWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        if (step.source != "save") return;
        const TRVUser* user = World::CurrentUser();
        ASSERT_NE(user, nullptr);
        EXPECT_EQ(user->gatePrice, 110);
        if (m_seatingPlanned) ExpectSeatingJob(*user);
    }

    static void ExpectSeatingJob(const TRVUser& user)
    {
        ASSERT_EQ(user.constructionJobs.size(), 1u);
        EXPECT_EQ(user.constructionJobs[0]._jobType, ConstructionType::seating);
    }

    bool m_seatingPlanned = false;
};

TEST_P(StadiumBusinessWalk, TheGatePriceAndASeatingJobAreKept)
{
    const bool portrait = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlaySmall("ticket-price.txt", portrait));
    m_seatingPlanned = true;
    ASSERT_NO_FATAL_FAILURE(PlaySmall("seating.txt", portrait));
    ASSERT_NO_FATAL_FAILURE(PlaySmall("reopen.txt", portrait));
}

INSTANTIATE_TEST_SUITE_P(Layouts, StadiumBusinessWalk, ::testing::Values(false, true), LayoutName);

// A fee bid made from the market in each layout: the pop-up opens on the cheapest listed player to
// approach, its submission is the market's bid, and the slot gives the same bid back.
class NegotiationWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        const std::string& s = step.source;
        if (s == "click Info Approach") {
            TransfersMakeOfferPopUp* popUp = FeePopUp();
            ASSERT_NE(popUp, nullptr);
            ASSERT_TRUE(popUp->IsActive()) << "refused: " << TextOf("Warning Text");
            ASSERT_NE(popUp->Talk().player, nullptr);
            m_target = popUp->Talk().player->_pID;
            EXPECT_EQ(TransferMarket::GetNumPlayerBids(*popUp->Talk().player), 0);
        } else if (s == "click acceptBtn") {
            const FeeTalk& talk = FeePopUp()->Talk();
            m_offer = TransferMarket::GetLastPlayerBidAmount(*talk.player);
            EXPECT_GT(m_offer, 0);
            EXPECT_EQ(TransferMarket::GetNumPlayerBids(*talk.player), 1);
            EXPECT_EQ(TextOf("offerText"), Utils::GetFormattedCurrency(m_offer)) << "the bid is the fee shown";
        } else if (s == "load") {
            const Player* player = World::PlayerByID(m_target);
            ASSERT_NE(player, nullptr);
            EXPECT_EQ(TransferMarket::GetLastPlayerBidAmount(*player), m_offer);
            EXPECT_EQ(TransferMarket::GetNumPlayerBids(*player), 1);
            m_loaded = true;
        }
    }

    static TransfersMakeOfferPopUp* FeePopUp()
    {
        PanelManager* manager = PanelManager::Instance.Get();
        PanelGroup* group = manager ? manager->GetPanelGroup(TransfersMakeOfferPopUp::GroupID) : nullptr;
        return group && !group->m_panels.empty() ? dynamic_cast<TransfersMakeOfferPopUp*>(group->m_panels.front()) : nullptr;
    }

    int32_t m_target = -1;
    int32_t m_offer = 0;
    bool m_loaded = false;
};

TEST_P(NegotiationWalk, AFeeBidFromTheTransferListsIsKeptInTheSlot)
{
    const bool portrait = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlaySmall("negotiation.txt", portrait));
    EXPECT_TRUE(m_loaded);
}

INSTANTIATE_TEST_SUITE_P(Layouts, NegotiationWalk, ::testing::Values(false, true), LayoutName);

// The staff screen's approach and termination in each layout: the approach answered at once and
// recorded, the scout gone, the board's applicants mailed, all of it found again in the slot.
class StaffMarketWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        Club* club = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
        if (step.source == "click Card Approach") {
            auto* popUp = dynamic_cast<StaffAgreeCompensationPopUp*>(Panel("StaffAgreeCompensationPopUp PopUp"));
            ASSERT_NE(popUp, nullptr);
            ASSERT_NE(popUp->StaffMember(), nullptr);
            m_approached = popUp->StaffMember()->_staffID;
        } else if (step.source == "click Card Terminate") {
            ASSERT_NE(club, nullptr);
            const Staff* scout = club->_allStaff[static_cast<size_t>(StaffType::Scout)];
            ASSERT_NE(scout, nullptr);
            m_scout = scout->_staffID;
        } else if (step.source == "save" && m_saves++ == 1) {
            ASSERT_NE(club, nullptr);
            const Staff* approached = World::StaffByID(m_approached);
            ASSERT_NE(approached, nullptr);
            EXPECT_EQ(StaffTransferMarket::GetNumPlayerBids(*approached), 1);
            const Staff* scout = club->_allStaff[static_cast<size_t>(StaffType::Scout)];
            EXPECT_TRUE(!scout || scout->_staffID != m_scout) << "the scout is still there";
            EXPECT_NE(MailManager::GetMail(MailType::TerminateContractAgreed), nullptr);
            EXPECT_NE(MailManager::GetMail(MailType::MultipleStaffJobApply), nullptr) << "no applicants were mailed";
        }
    }

    int32_t m_approached = -1;
    int32_t m_scout = -1;
    int m_saves = 0;
};

TEST_P(StaffMarketWalk, AnApproachAndATerminationAreKeptInTheSlot)
{
    const bool portrait = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlaySmall("staff-market.txt", portrait));
    EXPECT_EQ(m_saves, 2);
    ExpectShotsMatchStored({"staff-rows", "staff-candidate", "staff-screen", "staff-card"}, portrait);
}

INSTANTIATE_TEST_SUITE_P(Layouts, StaffMarketWalk, ::testing::Values(false, true), LayoutName);

// The staff screens walked through: each role's card holds that role's staff member (a vacant
// role opens none), an overseas scout is approached, a name matching nobody empties the market, and an
// accepted loan offer leaves the offers screen at once and is followed on the loan watch.
class StaffScreensWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        Club* club = World::MyClub();
        if (StartsWith(step.source, "click Staff Role ")) {
            const int role = std::stoi(step.source.substr(std::string("click Staff Role ").size()));
            auto* card = dynamic_cast<MyStaffDataCard*>(Panel("My Staff Card"));
            ASSERT_NE(card, nullptr);
            ASSERT_NE(club, nullptr);
            Staff* holder = club->_allStaff[static_cast<size_t>(role)];
            const bool real = holder && holder->_staffID != -1;
            EXPECT_EQ(card->IsActive(), real) << "a vacant role or a stand-in opens no card";
            if (real) {
                EXPECT_EQ(card->staffMember, holder);
            }
            m_cards += real ? 1 : 0;
        } else if (step.source == "click Card Approach") {
            auto* card = dynamic_cast<StaffSearchDataCard*>(PanelManager::Instance->GetPanelByKind(ui::ScreenKind::StaffSearchDataCard));
            ASSERT_NE(card, nullptr);
            ASSERT_NE(card->staffMember, nullptr);
            EXPECT_EQ(card->staffMember->_position, StaffType::OverseasScout);
            m_approached = card->staffMember->_staffID;
        } else if (step.source == "click Staff Focus 2") {
            EXPECT_EQ(World::CurrentUser()->TrainingFocus, 2) << "the focus chosen on the coach's schedule";
        } else if (step.source == "click Nav Transfers") {
            OfferALoan(*club);
        } else if (step.source == "click Offer Accept") {
            auto* offers = dynamic_cast<LoanOffersPanel*>(PanelManager::Instance->GetLoanOffersPanel());
            ASSERT_NE(offers, nullptr);
            EXPECT_EQ(offers->RowCount(), 0) << "the accepted offer is still on the screen";
            const Player* loanee = World::PlayerByID(m_loanee);
            ASSERT_NE(loanee, nullptr);
            EXPECT_EQ(loanee->GetClub(), m_borrower);
        } else if (step.source == "save") {
            const Staff* approached = World::StaffByID(m_approached);
            ASSERT_NE(approached, nullptr);
            EXPECT_EQ(club->_allStaff[static_cast<size_t>(StaffType::OverseasScout)], approached) << "signed";
            EXPECT_TRUE(club->_squadController->IsLoanedOutFromThisClub(World::PlayerByID(m_loanee)));
        }
    }

    // Another club's offer for the last of the user's players, its opening wage left to the screen.
    void OfferALoan(const Club& club)
    {
        ASSERT_FALSE(club._squad._allPlayers.empty());
        const Player* player = club._squad._allPlayers.back();
        for (int32_t id = 1; !m_borrower && id < 10000; ++id)
            if (Club* other = World::ClubByID(id); other && other != &club && other->_squadController) m_borrower = other;
        ASSERT_NE(m_borrower, nullptr);
        World::CurrentUser()->AddLoanOffer(player, m_borrower, (DateManager::gameDate.Month() + 3) % 12 + 1, 0, 0, 0);
        m_loanee = player->_pID;
    }

    int m_cards = 0;
    int32_t m_approached = -1;
    int32_t m_loanee = -1;
    Club* m_borrower = nullptr;
};

TEST_P(StaffScreensWalk, EveryCardTheMarketAndALoanAreWalked)
{
    const bool portrait = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlaySmall("staff-screens.txt", portrait));
    EXPECT_GE(m_cards, 8) << "the club of this career has its staff";
    ExpectShotsMatchStored({"staff-main", "staff-card-manager", "staff-card-coach", "staff-training-schedule", "staff-card-academy", "staff-card-scientist", "staff-contract-offered", "staff-name-search-empty",
                            "staff-loan-offer", "staff-loan-watched"},
                           portrait);
}

INSTANTIATE_TEST_SUITE_P(Layouts, StaffScreensWalk, ::testing::Values(false, true), LayoutName);

// A conversation met on the way through the days, answered with its first button.
class TickerTapeWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        if (StartsWith(step.source, "advance-until")) {
            ASSERT_NE(Panel("Ticker Tape PopUp"), nullptr);
            EXPECT_TRUE(Panel("Ticker Tape PopUp")->IsActive());
            EXPECT_TRUE(ShownPopUps::tickerTapeShowingMsg);
            m_answersBefore = TickerAnswers::AnswersGiven();
        }
        if (StartsWith(step.source, "click")) m_answered = TickerAnswers::AnswersGiven() - m_answersBefore;
    }

    int m_answersBefore = 0;
    int m_answered = 0;
};

TEST_P(TickerTapeWalk, TheFirstConversationIsAnswered)
{
    const bool portrait = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlaySmall("ticker-tape.txt", portrait));
    EXPECT_EQ(m_answered, 1);
}

INSTANTIATE_TEST_SUITE_P(Layouts, TickerTapeWalk, ::testing::Values(false, true), LayoutName);

// The rating question waiting when the days run on (as the season's review leaves it): the
// advance refuses it, the feedback question follows and is declined, and it is not asked again.
class RatingQuestionWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& step) override
    {
        if (step.source == "new-career") {
            m_start = DateManager::gameDate;
            RateAppManager::ratingPending = true;
        }
        for (const std::string& line : m_run->StepLines())
            if (line.rfind("Closed the rating question by '", 0) == 0) m_closedBy.push_back(line.substr(31, line.find('\'', 31) - 31));
    }

    host::Date m_start;
    std::vector<std::string> m_closedBy;
};

TEST_P(RatingQuestionWalk, ARefusedQuestionLeavesAndTheDaysGoOn)
{
    ASSERT_NO_FATAL_FAILURE(PlaySmall("rating-question.txt", GetParam()));
    EXPECT_EQ(m_closedBy, (std::vector<std::string>{"OnDislikeApp", "OnDismissFeeback"}));
    EXPECT_EQ(DateManager::gameDate, m_start.AddDays(3));
    BasePanel* popUp = PanelManager::Instance->GetRateAppPopUp();
    ASSERT_NE(popUp, nullptr);
    EXPECT_FALSE(popUp->gameObject()->activeSelf());
    EXPECT_FALSE(RateAppManager::IsRatingPending());
    EXPECT_FALSE(ShownPopUps::showingRatingPopUp);
}

INSTANTIATE_TEST_SUITE_P(Layouts, RatingQuestionWalk, ::testing::Values(false, true), LayoutName);

// Answers that open a screen or a scene on the way through the days (the board's upgrade advice
// the stadium, the youth intake the academy, after the friendly booking): the advance leaves each
// by its own way back, whatever the home screen under it, and runs on in the hub.
class AnswerScreensWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& step) override
    {
        if (step.source == "new-career") {
            m_start = DateManager::gameDate;
            Club* club = GameController::Instance->GetMyClub();
            TickerTapeList::NewMessage(club, TickerTapeEntry::TickerTapePanelType::BoardUpgradeAdvice, std::nullopt,
                                       std::string("SeeFacilities"), 0);
            TickerTapeList::NewMessage(club, TickerTapeEntry::TickerTapePanelType::FriendlyGameSelect, std::nullopt,
                                       std::string("ButtonOkay"), 0);
            TickerTapeList::NewMessage(club->GetStaffMember(StaffType::AcademyManager), TickerTapeEntry::TickerTapePanelType::YouthIntake,
                                       std::string("ButtonOkay"), std::string("Youth Academy"), 0);
        }
        for (const std::string& line : m_run->StepLines())
            if (line.rfind("Closed the ", 0) == 0 && line.find("an answer opened") != std::string::npos) m_left.push_back(line);
    }

    bool Left(const std::string& by) const
    {
        return std::any_of(m_left.begin(), m_left.end(), [&by](const std::string& line) { return line.find("'" + by + "'") != std::string::npos; });
    }

    host::Date m_start;
    std::vector<std::string> m_left;
};

TEST_P(AnswerScreensWalk, EachScreenAnAnswerOpenedIsLeftForTheHub)
{
    const bool portrait = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlaySmall("answer-screens.txt", portrait));
    for (const char* by : {"Stadium Home", "Youth Back"}) EXPECT_TRUE(Left(by)) << by << ": " << ::testing::PrintToString(m_left);
    EXPECT_TRUE(InScene(SceneID::Hub, !portrait)) << ActiveScene();
    EXPECT_EQ(DateManager::gameDate, m_start.AddDays(2));
}

INSTANTIATE_TEST_SUITE_P(Layouts, AnswerScreensWalk, ::testing::Values(false, true), LayoutName);

// The hub's small pop-ups of a new career, each opened and left by the back key.
class SmallPopUpsWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        if (StartsWith(step.source, "wait-for The Board - Main")) {
            EXPECT_TRUE(Panel("The Board - Main")->IsActive()) << "the hub's board block opens the board screen";
        }
        if (StartsWith(step.source, "wait-for Cant Resign Text")) {
            EXPECT_TRUE(Panel("Resign PopUp")->IsActive()) << "a new job cannot be left at once";
        }
    }
};

TEST_P(SmallPopUpsWalk, TheBoardResignationRestartAndAdviceOpenAndCloseAndTheHealthCheckShows)
{
    ASSERT_NO_FATAL_FAILURE(PlaySmall("small-popups.txt", GetParam()));
    EXPECT_FALSE(Panel("The Board - Main")->IsActive());
    EXPECT_FALSE(Panel("Resign PopUp")->IsActive());
    EXPECT_FALSE(Panel("Restart Question")->IsActive());
    EXPECT_FALSE(Panel("Manager Recommendations")->IsActive());
    EXPECT_TRUE(Panel("Hints And Tips")->IsActive());
}

// Applying for a job with a club goes through the interview to the resignation, armed with the
// club of the job; on the first day it is refused and the user keeps his club.
TEST_P(SmallPopUpsWalk, AJobAppliedForWithAClubNeedsTheResignation)
{
    ASSERT_NO_FATAL_FAILURE(PlaySmall("apply-for-job.txt", GetParam()));
    auto* resign = dynamic_cast<ResignPopup*>(Panel("Resign PopUp"));
    ASSERT_NE(resign, nullptr);
    EXPECT_TRUE(resign->IsActive());
    Club* mine = GameController::Instance->GetMyClub();
    ASSERT_NE(mine, nullptr);
    EXPECT_NE(resign->resignToJoinClub, nullptr);
    EXPECT_NE(resign->resignToJoinClub, mine);
}

// The soft restart from the hub: the game starts again after it (the start-up scene came back
// and stayed on its splash) and carries the coins left after paying a fifth of 30,000.
TEST_P(SmallPopUpsWalk, TheSoftRestartStartsANewCareerWithTheCoinsLeft)
{
    ASSERT_NO_FATAL_FAILURE(PlaySmall("soft-restart.txt", GetParam()));
    EXPECT_TRUE(IsScene(ActiveScene(), SceneID::UserCreation));
    EXPECT_EQ(PrefKeys::BackedUpCoins.Get(-1), 24000);
}

INSTANTIATE_TEST_SUITE_P(Layouts, SmallPopUpsWalk, ::testing::Values(false, true), LayoutName);

// The achievements of a new career: every row listed, none completed, and back to the hub.
TEST_P(SmallPopUpsWalk, TheAchievementsListOpensFromTheHubAndGoesBack)
{
    ASSERT_NO_FATAL_FAILURE(PlaySmall("achievements.txt", GetParam()));
    EXPECT_TRUE(host::Files::FileExists(DataFolder() + "/screenshots/achievements.png"));
    EXPECT_FALSE(Panel("Achievements")->IsActive());
    EXPECT_TRUE(Panel("Home Screen")->IsActive());
}

// A new career's first days: the board's welcome and targets, the appointment headline and the
// manager's introduction come up in turn and are closed on the way.
class NewClubMessagesWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step&) override
    {
        for (const std::string& line : m_run->StepLines())
            if (line.rfind("Shown: ", 0) == 0) m_shown.push_back(line.substr(7));
    }

    // Where the first of those shown comes, or -1.
    int Place(const std::string& shown) const
    {
        const auto found = std::find(m_shown.begin(), m_shown.end(), shown);
        return found == m_shown.end() ? -1 : static_cast<int>(found - m_shown.begin());
    }

    std::vector<std::string> m_shown;
};

TEST_P(NewClubMessagesWalk, TheWelcomeComesInOrderAndIsClosedOnTheWay)
{
    ASSERT_NO_FATAL_FAILURE(PlaySmall("new-club-messages.txt", GetParam()));
    const std::vector<int> board = {Place("ticker BoardWelcome"), Place("ticker BoardTargetsIntro"),
                                    Place("ticker BoardBudgetsSet"), Place("ticker BoardWelcome1")};
    for (int place : board) EXPECT_GE(place, 0) << ::testing::PrintToString(m_shown);
    EXPECT_TRUE(std::is_sorted(board.begin(), board.end())) << ::testing::PrintToString(m_shown);
    const int headline = std::max(Place("headline 1"), Place("headline 52"));
    EXPECT_GE(headline, 0) << ::testing::PrintToString(m_shown);
    const int manager = std::max(Place("ticker ManagerIntroduction"), Place("ticker ManagerQuestionsYourAbility"));
    EXPECT_GT(manager, headline) << ::testing::PrintToString(m_shown);
    EXPECT_GT(m_run->ClosedOnTheWay(), 4);
}

INSTANTIATE_TEST_SUITE_P(Layouts, NewClubMessagesWalk, ::testing::Values(false, true), LayoutName);

// A headline met on the way through the days, read and put down.
class NewsWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        if (StartsWith(step.source, "advance-until")) {
            EXPECT_TRUE(Newspaper::showingHeadline);
            m_filled = MessageCounts::newspapersFilled;
        }
        for (const std::string& line : m_run->StepLines()) {
            m_tickerShown = m_tickerShown || line.find("Shown: ticker ") != std::string::npos;
            m_headlineShown = m_headlineShown || line.find("Shown: headline ") != std::string::npos;
        }
    }

    int64_t m_filled = 0;
    bool m_tickerShown = false;
    bool m_headlineShown = false;
};

TEST_P(NewsWalk, AHeadlineIsReadAndPutDown)
{
    const bool portrait = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlaySmall("news.txt", portrait));
    EXPECT_GE(m_filled, 1);
    EXPECT_TRUE(m_tickerShown) << "the days' ticker items are handed on, each logged";
    EXPECT_TRUE(m_headlineShown);
    ExpectShotsMatchStored({"newspaper", "season-awards", "season-awards-country"}, portrait);
}

INSTANTIATE_TEST_SUITE_P(Layouts, NewsWalk, ::testing::Values(false, true), LayoutName);

// The friendly booked on 15 June, the cabinet, the profile and its records, the browser and its
// past winners, each pictured; the booking is found in the saved slot.
class CareerScreensWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        const std::string& s = step.source;
        if (s == "click FriendlyTeam 8") {
            m_club = GameController::Instance->GetMyClub()->_clubID;
            EXPECT_FALSE(Panel("Friendly Team Select")->IsActive());
        }
        const std::pair<const char*, const char*> opens[] = {
            {"click Nav Trophies", "Trophy Cabinet"}, {"click OnViewRecords", "Records"}, {"click OnCompetitionHistory", "Transfer Rules"}};
        for (const auto& [click, screen] : opens) {
            if (s == click) {
                EXPECT_TRUE(Panel(screen)->IsActive()) << screen;
            }
        }
    }

    int32_t m_club = -1;
};

TEST_P(CareerScreensWalk, AFriendlyIsBookedAndTheCareerScreensOpen)
{
    const bool portrait = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlaySmall("career-screens.txt", portrait));
    ASSERT_GE(m_club, 0);
    const std::string slot = DataManager::SlotFolder(PrefKeys::LastSave.Get());
    FixtureManager::LoadFixtures(slot + "FixturesBinary.trv");
    std::vector<const Fixture*> booked;
    for (const auto& f : FixtureManager::AllFixtures)
        if (f->_compID == "F" && f->_round == 0) booked.push_back(f.get());
    ASSERT_EQ(booked.size(), 1u);
    EXPECT_EQ(booked[0]->_homeTeamID, m_club);
    // Sunday 0 .. Saturday 6.
    EXPECT_EQ(booked[0]->_matchDate.DayOfWeek(), 6);
    ExpectShotsMatchStored({"friendly", "trophy-cabinet", "profile", "records", "competitions", "history"}, portrait);
}

INSTANTIATE_TEST_SUITE_P(Layouts, CareerScreensWalk, ::testing::Values(false, true), LayoutName);

// The settings changed from the hub are kept: the preferences at once or on leaving the screen,
// the user's choices by the save, and all of them after the game is opened once more.
class SettingsWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        const std::string& s = step.source;
        const TRVUser* user = World::CurrentUser();
        if (s == "new-career") {
            ASSERT_NE(user, nullptr);
            m_speed = user->matchSpeed;
            m_mode = user->highlightMode;
        } else if (s == "click Settings Back" || s == "load") {
            ASSERT_NE(user, nullptr);
            EXPECT_EQ(PrefKeys::prefLanguage.Get(), "de-DE");
            EXPECT_EQ(host::Localisation::CurrentLanguage(), "de-DE");
            EXPECT_EQ(PrefKeys::SFXEnabled.Get(), 0);
            EXPECT_EQ(PrefKeys::musicEnabled.Get(), 0);
            EXPECT_EQ(user->matchSpeed, (m_speed + 1) % 4);
            EXPECT_EQ(user->highlightMode, (m_mode + 2) % 3);
            m_checked += 1;
        } else if (s == "settle" && m_checked == 1) {
            EXPECT_EQ(PrefKeys::playAudio.Get(), 0) << "written as the screen went";
        }
    }

    int32_t m_speed = 0;
    int32_t m_mode = 0;
    int m_checked = 0;
};

TEST_P(SettingsWalk, LanguageSoundSpeedAndHighlightsAreKept)
{
    ASSERT_NO_FATAL_FAILURE(PlaySmall("settings.txt", GetParam()));
    EXPECT_EQ(m_checked, 2);
    host::Localisation::SetLanguage("en-US");
}

INSTANTIATE_TEST_SUITE_P(Layouts, SettingsWalk, ::testing::Values(false, true), LayoutName);

// The support tool's code of the day typed on the support screen empties the delivered mails.
class SupportWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        if (step.source == "click OnEnterDebugMenu") {
            EXPECT_FALSE(MailManager::MailBox().empty()) << "mails to clear";
        }
        if (step.source != "click okayBtn") return;
        EXPECT_TRUE(MailManager::MailBox().empty());
        EXPECT_EQ(MailManager::GetUnreadMailCount(), 0);
        m_cleared = true;
    }
    bool m_cleared = false;
};

TEST_P(SupportWalk, TheDaysCodeClearsTheInbox)
{
    // The script types the code support gives out on this day.
    host::Clock::SetNowSource([] { return host::LocalDateTime{host::Date(2026, 12, 28), 11, 0, 0}; });
    ASSERT_EQ(SupportCode::ForDate(host::Date(2026, 12, 28)), 517207);
    ASSERT_NO_FATAL_FAILURE(PlaySmall("support.txt", GetParam()));
    host::Clock::SetNowSource(nullptr);
    EXPECT_TRUE(m_cleared);
}

INSTANTIATE_TEST_SUITE_P(Layouts, SupportWalk, ::testing::Values(false, true), LayoutName);

// Played yesterday: the day's coins wait in the reward pop-up and are saved once claimed.
class RewardsWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        TRVUser* user = World::CurrentUser();
        if (step.source == "new-career") {
            ASSERT_NE(user, nullptr);
            // The first day's bonus is announced in a conversation; later ones come as rewards.
            user->DailyBonusStarted = true;
            m_coins = user->_coins;
        } else if (step.source == "quit") {
            // As if the game had been closed last night: the device's preferences file says so.
            PrefKeys::LastLogOn.Set(host::LocalDateTime{kToday.AddDays(-1), 20, 0, 0}.ToGeneralString());
            ASSERT_TRUE(host::Prefs::Save());
        } else if (step.source == "load") {
            ASSERT_NE(user, nullptr);
            EXPECT_EQ(user->_coins, m_coins) << "nothing paid before the claim";
        } else if (step.source == "save" && user && user->_coins != m_coins) {
            EXPECT_EQ(user->_coins - m_coins, Reward::GetRewardAmount(RewardType::Daily));
            m_claimed = true;
        }
    }
    static inline const host::Date kToday{2026, 12, 28};
    int32_t m_coins = 0;
    bool m_claimed = false;
};

TEST_P(RewardsWalk, YesterdaysPlayerClaimsTodaysCoins)
{
    host::Clock::SetNowSource([] { return host::LocalDateTime{kToday, 11, 0, 0}; });
    ASSERT_NO_FATAL_FAILURE(PlaySmall("rewards.txt", GetParam()));
    host::Clock::SetNowSource(nullptr);
    EXPECT_TRUE(m_claimed);
    ExpectShotsMatchStored({"reward", "achievements", "earn-coins"}, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Layouts, RewardsWalk, ::testing::Values(false, true), LayoutName);

// Name packs offered in the folder cloud, taken through the data editor: the refused one changes
// nothing, the sound one renames a club and a league, and the save keeps the names.
class NamePackWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    static constexpr int16_t kRenamedClub = 2;

    void PutPack(host::FolderCloud& cloud, int n, const std::string& description, const std::string& clubName)
    {
        const std::string pack = "datapacks/" + std::to_string(n) + "/";
        BinaryWriter text;
        text.WriteString(description);
        ASSERT_TRUE(cloudcalls::Put(cloud, pack + "Description.txt", text.Take()).Done());
        Club club;
        club._clubID = kRenamedClub;
        club._clubName = clubName;
        club._ground = "Riverside";
        club._kitStyle = 1;
        club._color1 = "112233";
        club._color2 = "FFFFFF";
        ASSERT_TRUE(cloudcalls::Put(cloud, pack + "ClubNamesBinary.txt", Club::SerializeEditorExportData(club)).Done());
        BinaryWriter league;
        league.WriteString(m_leagueID);
        league.WriteString(description);
        ASSERT_TRUE(cloudcalls::Put(cloud, pack + "CompetitionNamesBinary.txt", league.Take()).Done());
    }

    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        const Club* club = DataManager::Instance ? DataManager::Instance->FindClub(kRenamedClub) : nullptr;
        if (step.source == "new-career") {
            ASSERT_NE(club, nullptr);
            m_clubName = club->_clubName;
            m_leagueName = CompetitionManager::GetCompetitionName(m_leagueID);
        } else if (step.source == "click Import Names" && m_packs == 1) {
            ASSERT_NE(club, nullptr);
            EXPECT_EQ(club->_clubName, m_clubName) << "the refused pack changes nothing";
            EXPECT_EQ(CompetitionManager::GetCompetitionName(m_leagueID), m_leagueName);
        } else if (step.source == "click Data Editor Back") {
            ASSERT_NE(club, nullptr);
            EXPECT_EQ(club->_clubName, "Walkers Town");
            EXPECT_EQ(club->_ground, "Riverside");
            EXPECT_EQ(CompetitionManager::GetCompetitionName(m_leagueID), "Sound pack");
        } else if (step.source == "load") {
            ASSERT_NE(club, nullptr);
            EXPECT_EQ(club->_clubName, "Walkers Town");
            EXPECT_EQ(CompetitionManager::GetCompetitionName(m_leagueID), "Sound pack");
            m_kept = true;
        }
        if (step.source.rfind("click Pack", 0) == 0) ++m_packs;
    }

    std::string m_leagueID = CompetitionManager::GetLeagueID(Country::England, 1);
    std::string m_clubName, m_leagueName;
    int m_packs = 0;
    bool m_kept = false;
};

TEST_P(NamePackWalk, ARefusedPackChangesNothingAndASoundOneIsSaved)
{
    host::FolderCloud cloud(DataFolder() + "/cloud", DataFolder(), 0);
    ASSERT_TRUE(cloudcalls::CreateAccount(cloud, "ann@example.org", "secret-1").Done());
    ASSERT_NO_FATAL_FAILURE(PutPack(cloud, 1, "Refused pack", "<color=red>Loud</color>"));
    ASSERT_NO_FATAL_FAILURE(PutPack(cloud, 2, "Sound pack", "Walkers Town"));
    host::CloudService::Install(&cloud);
    PlaySmall("name-pack.txt", GetParam());
    cloud.WaitIdle();
    host::CloudService::Install(nullptr);
    EXPECT_TRUE(m_kept);
}

INSTANTIATE_TEST_SUITE_P(Layouts, NamePackWalk, ::testing::Values(false, true), LayoutName);

class EditorRenameWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        const Club* club = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
        if (step.source == "new-career") {
            ASSERT_NE(club, nullptr);
            EXPECT_EQ(club->_clubName, "Atlético Torém");
        } else if (step.source.rfind("type ", 0) == 0) {
            ASSERT_NE(club, nullptr);
            EXPECT_EQ(club->_clubName, "Torém Rovers");
        } else if (step.source == "load") {
            ASSERT_NE(club, nullptr);
            EXPECT_EQ(club->_clubName, "Torém Rovers");
            m_kept = true;
        }
    }

    bool m_kept = false;
};

TEST_P(EditorRenameWalk, TheUsersClubRenamedInTheEditorIsSavedAndLoaded)
{
    host::FolderCloud cloud(DataFolder() + "/cloud", DataFolder(), 0);
    ASSERT_TRUE(cloudcalls::CreateAccount(cloud, "ann@example.org", "secret-1").Done());
    host::CloudService::Install(&cloud);
    PlaySmall("editor-rename.txt", GetParam());
    cloud.WaitIdle();
    host::CloudService::Install(nullptr);
    EXPECT_TRUE(m_kept);
    ExpectShotsMatchStored({"editor-rename"}, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Layouts, EditorRenameWalk, ::testing::Values(false, true), LayoutName);

// The cloud save as a player with two devices uses it: device A saves a career, makes an account
// at the start and copies the career up; a fresh device B signs in by e-mail and loads it; then,
// the cloud copy damaged, A's cloud load is refused and its own save loads.
class CloudWalk : public WalkThroughTest {
protected:
    // The slates show the device's dates of the saves: a fixed day keeps the pictures.
    void SetUp() override
    {
        WalkThroughTest::SetUp();
        host::Clock::SetNowSource([] { return host::LocalDateTime{{2021, 3, 4}, 12, 0, 0}; });
    }

    void TearDown() override
    {
        host::Clock::SetNowSource(nullptr);
        UseNoCloud();
        dynamic_cast<host::OfflinePlatform&>(host::Platform::Current()).SetNetworkReachable(false);
        WalkThroughTest::TearDown();
    }

    // The game as the device with this data folder starts it with --cloud-dir: its own session
    // and slots, the one cloud folder. Each frame waits for what the cloud was asked, so the run
    // does not depend on how fast its worker is scheduled.
    void PlayOnDevice(const std::string& script, const std::string& folder)
    {
        UseNoCloud();
        host::Files::SetDataFolder(folder);
        m_cloud = std::make_unique<host::FolderCloud>(CloudFolder(), folder, 0);
        host::CloudService::Install(m_cloud.get());
        dynamic_cast<host::OfflinePlatform&>(host::Platform::Current()).SetNetworkReachable(true);
        m_eachFrame = [this] { m_cloud->WaitIdle(); };
        PlaySmall(script, false);
    }

    void UseNoCloud()
    {
        if (m_cloud) m_cloud->WaitIdle();
        host::CloudService::Install(nullptr);
        m_cloud.reset();
        m_eachFrame = nullptr;
    }

    std::string CloudFolder() const { return DataFolder() + "/cloud"; }
    std::string DeviceB() const { return DataFolder() + "/device-b"; }

    // Every file of the device's save slots, by path.
    std::map<std::string, std::string> SlotFiles() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(host::Files::DataFolder())) {
            const std::string slot = std::filesystem::relative(entry.path(), host::Files::DataFolder()).begin()->string();
            if (entry.is_regular_file() && slot.find_first_not_of("0123456789") == std::string::npos)
                files[entry.path().string()] = host::Files::ReadText(entry.path().string());
        }
        return files;
    }

    // Flips one byte of a file of the cloud copy.
    void DamageCloudCopy(const std::string& name)
    {
        for (const auto& user : std::filesystem::directory_iterator(m_cloudUsers)) {
            const std::string path = (user.path() / name).string();
            std::string bytes = host::Files::ReadText(path);
            ASSERT_FALSE(bytes.empty()) << path;
            bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5A);
            host::Files::WriteText(path, bytes);
        }
    }

    struct Left {
        Career career;
        int32_t coins = -1;
    };

    static Left Now()
    {
        Left now;
        now.career = CareerNow();
        if (const TRVUser* user = World::CurrentUser()) now.coins = user->GetCoinBalance();
        return now;
    }

    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        const std::string& s = step.source;
        if (s == "save") {
            m_saved = Now();
        } else if (s == "expect-scene Game Hub") {
            m_loaded.push_back(Now());
        } else if (s == "click Load Cloud Save" && m_expectRefusal) {
            m_slotsBefore = SlotFiles();
        } else if (s == "settle" && !m_slotsBefore.empty() && m_refusedTitle.empty()) {
            m_refusedTitle = TextOf("Load Save Title");
            EXPECT_EQ(SlotFiles(), m_slotsBefore) << "the refused load changed a local slot";
        }
    }

    std::unique_ptr<host::FolderCloud> m_cloud;
    std::string m_cloudUsers;
    bool m_expectRefusal = false;
    Left m_saved;
    std::vector<Left> m_loaded;
    std::map<std::string, std::string> m_slotsBefore;
    std::string m_refusedTitle;
};

TEST_F(CloudWalk, ACareerCopiedUpLoadsOnAnotherDeviceAndADamagedCopyIsRefused)
{
    m_cloudUsers = CloudFolder() + "/storage/user";
    ASSERT_NO_FATAL_FAILURE(PlayOnDevice("cloud-copy-up.txt", DataFolder()));
    ASSERT_EQ(m_loaded.size(), 1u);
    ExpectShotsMatchStored({"cloud-login", "cloud-email-error", "cloud-account-error"}, false);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder()))
        if (entry.is_regular_file()) {
            EXPECT_EQ(host::Files::ReadText(entry.path().string()).find("secret-1"), std::string::npos) << entry.path();
        }

    host::Files::CreateFolder(DeviceB());
    ASSERT_NO_FATAL_FAILURE(PlayOnDevice("cloud-load.txt", DeviceB()));
    ASSERT_EQ(m_loaded.size(), 2u);
    const Left& found = m_loaded.back();
    EXPECT_EQ(found.career.clubID, m_saved.career.clubID);
    EXPECT_EQ(found.career.date, m_saved.career.date);
    EXPECT_EQ(found.coins, m_saved.coins);
    ExpectHubAtRest(true);
    AppScreens::EndGame();

    ASSERT_NO_FATAL_FAILURE(DamageCloudCopy("PlayerBinary.trv"));
    m_expectRefusal = true;
    ASSERT_NO_FATAL_FAILURE(PlayOnDevice("cloud-damaged.txt", DataFolder()));
    EXPECT_FALSE(m_slotsBefore.empty());
    EXPECT_NE(m_refusedTitle.find("PlayerBinary.trv"), std::string::npos) << m_refusedTitle;
    ASSERT_EQ(m_loaded.size(), 3u);
    EXPECT_EQ(m_loaded.back().career.clubID, m_saved.career.clubID);
    EXPECT_EQ(m_loaded.back().career.date, m_saved.career.date);
    ExpectShotsMatchStored({"cloud-load-refused"}, false);
}

// The sign-in screens opened from the hub's options (the data editor needs the cloud), in both
// layouts: signed in there, they only close.
class HubSignInWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override
    {
        if (m_cloud) m_cloud->WaitIdle();
        host::CloudService::Install(nullptr);
        m_cloud.reset();
        WalkThroughTest::TearDown();
    }

    void AfterStep(const Script::Step&) override {}

    std::unique_ptr<host::FolderCloud> m_cloud;
};

TEST_P(HubSignInWalk, TheSignInScreensOnlyClose)
{
    m_cloud = std::make_unique<host::FolderCloud>(DataFolder() + "/cloud", DataFolder(), 0);
    host::CloudService::Install(m_cloud.get());
    m_eachFrame = [this] { m_cloud->WaitIdle(); };
    ASSERT_NO_FATAL_FAILURE(PlaySmall("cloud-hub-sign-in.txt", GetParam()));
    EXPECT_FALSE(m_cloud->CurrentUserID().empty()) << "signed in";
    EXPECT_TRUE(InScene(SceneID::Hub, !GetParam()));
    PanelManager* manager = PanelManager::Instance.Get();
    ASSERT_NE(manager, nullptr);
    for (const ui::ScreenKind kind : {ui::ScreenKind::LoginPanel, ui::ScreenKind::LoginPanelEmail, ui::ScreenKind::CreateAccountPanel}) {
        BasePanel* panel = manager->GetPanelByKind(kind);
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->IsActive()) << panel->gameObject()->name();
    }
    ExpectShotsMatchStored({"hub-login", "hub-login-email-error", "hub-create-account"}, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Layouts, HubSignInWalk, ::testing::Values(false, true), LayoutName);

// The transfer area in each layout: the market's best player shortlisted from his screen is on
// the shortlist, a search for no one empties the list, and the slot keeps him as the user's pick.
class PlayerScreensWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        if (step.source == "click Market Row 0") {
            auto* info = dynamic_cast<PlayerInfo_Panel*>(PanelManager::Instance->GetPanelByKind(ui::ScreenKind::PlayerInfoPanelOther));
            ASSERT_NE(info, nullptr);
            ASSERT_NE(info->GetPlayer(), nullptr);
            m_picked = info->GetPlayer()->_pID;
        } else if (step.source == "click Info Shortlist") {
            const Player* picked = World::PlayerByID(m_picked);
            ASSERT_NE(picked, nullptr);
            EXPECT_TRUE(TransferMarket::IsShortlisted(*picked));
            EXPECT_EQ(TransferMarket::GetShortlistedBy(*picked), StaffType::Max);
        } else if (step.source == "save") {
            const std::string saved =
                host::Files::ReadText(DataFolder() + "/" + std::to_string(PrefKeys::LastSave.Get()) + "/PlayerTransfers.txt");
            const std::string key = "\"" + std::to_string(m_picked) + "\"";
            const size_t at = saved.find(key);
            ASSERT_NE(at, std::string::npos) << "the shortlisted player is not in the slot";
            EXPECT_NE(saved.find("\"listedBy\":10", at), std::string::npos);
        }
    }

    int32_t m_picked = -1;
};

TEST_P(PlayerScreensWalk, AMarketPlayerShortlistedFromHisScreenIsKept)
{
    const bool portrait = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlaySmall("player-screens.txt", portrait));
    ExpectShotsMatchStored({"players-home", "players-name-search", "players-market", "players-info-shortlisted", "players-shortlist",
                            "players-search-nothing"},
                           portrait);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PlayerScreensWalk, ::testing::Values(false, true), LayoutName);

// A loan offer talked over by phone: the player's own screen offers him, the mail's offers
// screen rings the club, and the agreement on a first-team player is stopped by the manager.
class LoanCallWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        if (step.source == "click Info Loan") {
            auto* info = dynamic_cast<PlayerInfo_Panel*>(PanelManager::Instance->GetPanelByKind(ui::ScreenKind::PlayerInfoPanel));
            ASSERT_NE(info, nullptr);
            ASSERT_NE(info->GetPlayer(), nullptr);
            m_offered = info->GetPlayer()->_pID;
        }
    }

    int32_t m_offered = -1;
};

TEST_P(LoanCallWalk, AFirstTeamPlayerAgreedOnThePhoneIsKeptByTheManager)
{
    const bool portrait = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlaySmall("loan-call.txt", portrait));
    Player* offered = World::PlayerByID(m_offered);
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered->_squadStatus, SquadStatus::FirstString);
    EXPECT_FALSE(offered->IsOnLoan());
    EXPECT_EQ(offered->GetClub(), GameController::Instance->GetMyClub());
    EXPECT_TRUE(MailManager::DoesMailForPlayerExist(Mail::MailType::LoanEnquiryPlayerBlocked, offered));
}

INSTANTIATE_TEST_SUITE_P(Layouts, LoanCallWalk, ::testing::Values(false, true), LayoutName);

// The days run through league match days with every default taken, back to the hub each time.
class LeagueDaysWalk : public WalkThroughTest {
protected:
    void AfterStep(const Script::Step& step) override
    {
        if (step.source == "new-career") m_start = DateManager::gameDate;
    }

    host::Date m_start;
};

TEST_F(LeagueDaysWalk, TheDaysGoOnPastLeagueMatchesAndThePress)
{
    ASSERT_NO_FATAL_FAILURE(PlaySmall("league-days.txt", false));
    EXPECT_GE(host::Date::DaysBetween(m_start, DateManager::gameDate), 60);
    EXPECT_TRUE(Panel("Home Screen")->IsActive());
}

// A scout search started from the transfer home's scouting, kept in the slot under its position.
class ScoutingWalk : public WalkThroughTest, public ::testing::WithParamInterface<bool> {
protected:
    void AfterStep(const Script::Step& step) override
    {
        SCOPED_TRACE(step.source);
        if (step.source == "click Open Scouting") {
            EXPECT_GE(TransferMarket::GetMaxScoutSearches(), 2) << "the career's chief scout runs two searches or more";
            // The scout's answers open the form by its name, before the stand-in of that name.
            EXPECT_NE(dynamic_cast<ScoutSearch_Panel*>(PanelManager::Instance->GetPanelByName("Transfers Player Search")), nullptr);
        } else if (step.source == "save") {
            ASSERT_NE(World::MyClub(), nullptr);
            const std::string saved =
                host::Files::ReadText(DataFolder() + "/" + std::to_string(PrefKeys::LastSave.Get()) + "/PlayerTransfers.txt");
            const size_t searches = saved.find("\"_scoutSearches\"");
            ASSERT_NE(searches, std::string::npos);
            const size_t at = saved.find("\"CB\"", searches);
            ASSERT_NE(at, std::string::npos) << "no search under CB";
            const std::string search = saved.substr(at, saved.find('}', at) - at);
            for (const std::string& field : {std::string("\"_backupPosition\":3"), std::string("\"_minRating\":75"),
                                             std::string("\"_targetRating\":84"), std::string("\"_transferNotLoan\":true"),
                                             "\"_requesteeID\":" + std::to_string(World::MyClub()->_clubID)})
                EXPECT_NE(search.find(field), std::string::npos) << field << " in " << search;
        }
    }
};

TEST_P(ScoutingWalk, ASearchStartedFromTheFormIsKeptInTheSlot)
{
    const bool portrait = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlaySmall("scouting.txt", portrait));
    ExpectShotsMatchStored({"scouting-slots", "scouting-form", "scouting-started", "scouting-speedup"}, portrait);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ScoutingWalk, ::testing::Values(false, true), LayoutName);
