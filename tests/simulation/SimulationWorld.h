#pragma once

#include "app/GameServices.h"
#include "competitions/CompetitionManager.h"
#include "competitions/FixtureManager.h"
#include "competitions/FixturesPart.h"
#include "competitions/League.h"
#include "host/core/App.h"
#include "markets/staff/StaffTransferMarket.h"
#include "markets/transfers/TransferMarket.h"
#include "messages/ShownPopUps.h"
#include "messages/TickerTapeList.h"
#include "messages/Newspaper.h"
#include "media/MatchDayPrePressConference.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/Player.h"
#include "model/PrefKeys.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "simulation/DaySteps.h"
#include "simulation/GameController.h"
#include "simulation/JobManager.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"
#include "simulation/YouthManager.h"
#include "simulation/StepRecorder.h"
#include "support/HostFixture.h"
#include "support/TestStore.h"
#include "support/ServicesState.h"
#include "support/WorldBuilder.h"

#include <memory>
#include <vector>

// A clean host and registries, a small world of clubs in a data store, a user, a record of the day
// steps that ran, and recorders in place of every later part the day loop calls.
class SimulationWorld : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        ResetRegistries();
        InstallTestStore(store, DataFolder());
        DaySteps::Observer = [this](std::string_view step) { log.Hit(std::string(step)); };
        ScreenRequests::SetServer(&ui);
        user()._club = TRVUser::Unemployed;
        user().currentAgent = -1;
    }

    void TearDown() override
    {
        host::GameObject::DestroyAll();
        ResetRegistries();
        DataManager::Instance = nullptr;
        DaySteps::Observer = nullptr;
        GameController::FrameBudgetSeconds = 0.0;
        DataManager::NewPlayerDrawn = nullptr;
        ScreenRequests::SetServer(nullptr);
        ScreenRequests::HardReset();
        EmptyMessageQueues();
        HostFixture::TearDown();
    }

    static void ResetRegistries()
    {
        CompetitionManager::HardReset();
        FixtureManager::HardReset();
        FixtureManager::GenerateSeasonFixtures = nullptr;
        JobManager::HardReset();
        // The academy's places point into the world's players.
        YouthManager::HardReset();
        DateManager::HardReset();
        TransferMarket::HardReset();
        StaffTransferMarket::HardReset();
        ShownPopUps::HardReset();
        EmptyMessageQueues();
        GameController::AdvanceStarted.Clear();
        GameController::AdvanceFinished.Clear();
        GameController::ProcessingStageChanged.Clear();
    }

    Club& AddClub(Country country = Country::England, int tier = 1, int rating = 60)
    {
        auto club = std::make_unique<Club>();
        club->_clubID = static_cast<int16_t>(store.Clubs.size() + 1);
        club->_clubName = "Club " + std::to_string(club->_clubID);
        club->_countryID = country;
        club->_tier = static_cast<int8_t>(tier);
        club->_clubRating = rating;
        BindControllers(*club);
        return *store.world.AddClub(std::move(club));
    }

    // Champions of a leagueless country: enough to draw the Champions League's first qualifying round.
    void AddContinentalFillers()
    {
        for (int i = 0; i < 8; ++i) AddClub(Country::Wales)._lastSeasonRank = 1;
    }

    // A league of the given clubs, ranked in the order given.
    League& AddLeague(const std::vector<Club*>& clubs, Country country = Country::England, int tier = 1)
    {
        auto league = std::make_shared<League>("L" + std::to_string(CompetitionManager::Leagues.size()), "League",
                                               "L", country, tier, static_cast<int32_t>(clubs.size()), 0, 0, "",
                                               League::PlayoffType::None, false, false);
        // The league takes its country's clubs of its tier by itself: the test's list decides.
        league->_teams.clear();
        for (size_t i = 0; i < clubs.size(); ++i) {
            league->_teams.push_back(clubs[i]);
            clubs[i]->SetCurrentLeague(league.get());
            clubs[i]->SetCurrentRank(static_cast<int>(i + 1));
        }
        CompetitionManager::Leagues.push_back(league);
        return *league;
    }

    Staff& AddStaff(Club& club, StaffType role, int rating, int personality = 1)
    {
        auto staff = std::make_unique<Staff>();
        staff->_staffID = static_cast<int16_t>(store.Staff.size() + 1);
        staff->_position = role;
        staff->_clubID = club._clubID;
        staff->_rating = static_cast<int8_t>(rating);
        staff->_personality = static_cast<int8_t>(personality);
        club._staffController->SetStaffMember(role, staff.get());
        return *store.world.AddStaff(std::move(staff));
    }

    Player& AddPlayer(Club* club)
    {
        auto player = std::make_unique<Player>();
        player->_pID = static_cast<int16_t>(store.Players.size() + 1);
        player->_clubID = club ? club->_clubID : Club::FREE_AGENT;
        if (club) {
            player->SetClub(club);
            club->_squad._allPlayers.push_back(player.get());
        }
        return *store.world.AddPlayer(std::move(player));
    }

    Fixture& AddFixture(Club& home, Club& away, const host::Date& date, const std::string& compID = "F")
    {
        return ::AddFixture(compID, home, away, date);
    }

    void SetMyClub(Club& club) { user()._club = club._clubID; }
    TRVUser& user() { return *store.CurrentUser; }

    GameController& CreateController()
    {
        GameController::Create();
        return *GameController::Instance;
    }

    // Runs frames until the running advance has stopped.
    bool RunUntilStopped(int maxFrames = 200000)
    {
        return host::App::RunUntil([] { return !GameController::Instance->IsAdvancing(); }, maxFrames);
    }

    // The user reads and answers every mail that waits for him, so that the next advance may start.
    void AnswerMails()
    {
        watch.Look();
        for (Mail* mail : MailManager::GetMail(false)) {
            if (!mail->AwaitsUser()) continue;
            mail->SetRead();
            mail->_requiresAction = -2;
        }
    }

    // The user reads each day's ticker messages, headlines and rewards as the calendar moves them
    // on (the log noted the messages as they came; the rewards are noted here, "Reward:<kind>"):
    // none holds up an advance that runs on to the next day.
    void ReadMessagesEachDay()
    {
        log.actions["TickerTapeAdvanceDay"] = [this] {
            TickerTapeList::ClearAllMessages();
            Newspaper::ClearNewspaperHeadlines();
            for (RewardType kind : ServicesState::Rewards()) log.Hit("Reward:" + std::to_string(static_cast<int>(kind)));
            RewardsList::HardReset();
        };
    }

    // One game day from the given date: the advance is asked to halt at the end of its first day.
    void RunOneDay(const host::Date& date)
    {
        AnswerMails();
        DateManager::SetDate(date);
        GameController& controller = *GameController::Instance;
        controller.Advance();
        controller.HaltAdvance();
        ASSERT_TRUE(RunUntilStopped());
    }

    DataManager store;
    StepLog log;
    MessagesWatch watch{log};
    RecordingUi ui{log};
    ServicesState services;
};
