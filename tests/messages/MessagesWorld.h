/*
 * Provides the fixture that the message tests share. SetUp clears the global queues, points
 * DataManager::Instance at the fixture's own store and creates a user and a game controller;
 * TearDown undoes this in reverse. Tests then fill the store through the Add functions, move time
 * on with NextDay, and see the outcome through Shown, which reads the channel's recorder, and
 * Halted, which reads the controller's flag.
 */
#pragma once

#include "messages/Mail.h"
#include "messages/MailManager.h"
#include "messages/MessageCounts.h"
#include "messages/Newspaper.h"
#include "messages/ShownPopUps.h"
#include "services/RateAppManager.h"
#include "services/RewardsList.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/Player.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "simulation/GameController.h"
#include "simulation/StaffController.h"
#include "support/HostFixture.h"
#include "support/WorldBuilder.h"

#include <memory>
#include <string>
#include <vector>

// A small world for the message queues: a data store with clubs, players and staff made on
// demand, the user, a controller whose advance is running (so a halt can be seen), and the screen
// channel's recorder in place of the pop-ups.
class MessagesWorld : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        // Clears whatever an earlier test left in the static queues before the new store is put in
        // place.
        ResetQueues();
        DataManager::Instance = &store;
        store.CurrentUser = std::make_unique<TRVUser>();
        store.CurrentUser->currentAgent = -1;
        DateManager::SetDate(host::Date(2020, 6, 7));
        GameController::Create();
        GameController::Instance->_advancing = true;
    }

    void TearDown() override
    {
        // The queues hold pointers to players, staff and clubs, so they are emptied while the
        // store is still reachable.
        ResetQueues();
        host::GameObject::DestroyAll();
        // Cleared by hand once the game objects are destroyed, so that no later test finds a stale
        // controller.
        GameController::Instance = nullptr;
        DataManager::Instance = nullptr;
        HostFixture::TearDown();
    }

    static void ResetQueues()
    {
        MailManager::HardReset();
        Mail::HardReset();
        TickerTapeList::HardReset();
        Newspaper::HardReset();
        MessageCounts::Reset();
        DateManager::HardReset();
        ShownPopUps::HardReset();
        RewardsList::HardReset();
        RateAppManager::ratingPending = false;
        // With no server set, posted requests stay in the recorder, where Shown() can read them.
        ScreenRequests::SetServer(nullptr);
        ScreenRequests::HardReset();
    }

    // A ticker-tape message is up: what is queued waits, to be looked at.
    static void HoldTickerMessages() { ShownPopUps::tickerTapeShowingMsg = true; }

    // The pop-ups posted, in order: "PhoneCall", "RateApp", "Headline:<kind> Paper<n>", "Reward",
    // "Awards", "Ticker:<kind>", "Sound:<effect>".
    static std::vector<std::string> Shown()
    {
        // The recorder is not emptied here, so repeated calls return a growing list. Request kinds
        // without a branch below are left out. A headline of kind 43 on paper 1 becomes
        // "Headline:43 Paper1", and NewspaperTest relies on that exact layout, including the paper
        // number as the last character.
        std::vector<std::string> shown;
        for (const ScreenRequestVariant& request : ScreenRequests::Recorded()) {
            if (std::holds_alternative<ScreenRequest::PhoneCall>(request)) shown.push_back("PhoneCall");
            else if (std::holds_alternative<ScreenRequest::RatingPrompt>(request)) shown.push_back("RateApp");
            else if (std::holds_alternative<ScreenRequest::Reward>(request)) shown.push_back("Reward");
            else if (std::holds_alternative<ScreenRequest::ShowPanel>(request)) shown.push_back("Awards");
            else if (const auto* ticker = std::get_if<ScreenRequest::TickerMessage>(&request))
                shown.push_back("Ticker:" + std::to_string(ticker->panelType));
            else if (const auto* page = std::get_if<ScreenRequest::NewspaperPage>(&request))
                shown.push_back("Headline:" + std::to_string(page->headline.PendingNewsPaperHeadline) + " Paper" +
                                std::to_string(page->paper));
            else if (const auto* sound = std::get_if<ScreenRequest::SoundEffect>(&request))
                shown.push_back("Sound:" + std::to_string(static_cast<int>(sound->effect)));
        }
        return shown;
    }

    // Whether something asked the day loop to stop since the last look.
    static bool Halted()
    {
        // Reading also clears the flag, so each call reports only halts raised after the one
        // before.
        const bool halted = GameController::Instance->_haltAdvancement;
        GameController::Instance->_haltAdvancement = false;
        return halted;
    }

    static void NextDay()
    {
        // The date moves first, so the queues count down against the new day. The controller's own
        // day loop is not run.
        DateManager::SetDate(DateManager::gameDate.AddDays(1));
        MailManager::AdvanceDate(1);
        TickerTapeList::AdvanceDay();
    }

    Club& AddClub()
    {
        auto club = std::make_unique<Club>();
        // Ids count up from 1 in the order of creation, so 0 belongs to no club made here.
        club->_clubID = static_cast<int16_t>(store.Clubs.size() + 1);
        club->_clubName = "Club " + std::to_string(club->_clubID);
        // AddStaff uses the club's staff controller, so the controllers must be bound before any
        // staff are added.
        BindControllers(*club);
        return *store.world.AddClub(std::move(club));
    }

    Player& AddPlayer(Club* club)
    {
        auto player = std::make_unique<Player>();
        player->_pID = static_cast<int16_t>(store.Players.size() + 1);
        player->_playerName = "Player " + std::to_string(player->_pID);
        if (club) {
            player->_clubID = club->_clubID;
            player->SetClub(club);
        }
        return *store.world.AddPlayer(std::move(player));
    }

    // A staff member in a post of the club; id -1 makes a caretaker.
    Staff& AddStaff(Club& club, StaffType role, int16_t id = 0)
    {
        auto staff = std::make_unique<Staff>();
        // With the default 0 the next number is taken: the third staff member gets id 3. An id
        // passed in is used as it is, with no check for duplicates.
        staff->_staffID = id != 0 ? id : static_cast<int16_t>(store.Staff.size() + 1);
        staff->_name = "Staff " + std::to_string(staff->_staffID);
        staff->_position = role;
        staff->_clubID = club._clubID;
        staff->_currentClub = &club;
        // Must come before the move, which empties the local pointer. The object keeps its
        // address, so the controller's pointer stays valid.
        club._staffController->SetStaffMember(role, staff.get());
        return *store.world.AddStaff(std::move(staff));
    }

    TRVUser& user() { return *store.CurrentUser; }

    // Owns the world of one test; DataManager::Instance points here between SetUp and TearDown.
    DataManager store;
};
