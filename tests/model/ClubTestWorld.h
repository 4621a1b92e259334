#pragma once

#include "competitions/CompetitionManager.h"
#include "competitions/FixtureManager.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/Player.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/World.h"
#include "support/ReputationAtPar.h"
#include "support/ServicesState.h"
#include "support/WorldBuilder.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A live store with a user and one club of England's second tier, the roles replaced by fakes. No
// league is built: the club rules read the built-in table's shapes; a test adds the leagues and
// fixtures it needs (support/WorldBuilder.h).
class ClubWorld {
public:
    ClubWorld() : previous(DataManager::Instance)
    {
        DataManager::Instance = &store;
        store.CurrentUser = std::make_unique<TRVUser>();
        // No agent: his boost would lift the user's rating.
        store.CurrentUser->currentAgent = -1;
        CompetitionManager::HardReset();
        FixtureManager::HardReset();
        ScreenRequests::HardReset();
        EmptyMessageQueues();
        DateManager::SetDate(host::Date(2022, 5, 30));
        auto made = std::make_unique<Club>();
        // Before it is stored, so that the store finds the club by its id.
        made->_clubID = 7;
        club = store.world.AddClub(std::move(made));
        club->_countryID = Country::England;
        club->_tier = 2;
        club->_fanbase = 1000000;
        club->_boardStyle = 3;
        club->_stadiumLevel = 12;
    }
    ~ClubWorld()
    {
        World::SetMyClub(nullptr);
        CompetitionManager::HardReset();
        FixtureManager::HardReset();
        ScreenRequests::HardReset();
        EmptyMessageQueues();
        DataManager::Instance = previous;
    }
    ClubWorld(const ClubWorld&) = delete;
    ClubWorld& operator=(const ClubWorld&) = delete;

    TRVUser& user() { return *store.CurrentUser; }
    void ManagedByUser() { World::SetMyClub(club); }
    // The user rated as his club (a club without players gets one of the given rating) and a
    // reputation clear of the floor and the cap: a change of reputation at the club then arrives as
    // it was asked.
    void ReputationAtPar(float reputation, float clubRating = 60.0f)
    {
        if (club->_squad._allPlayers.empty()) {
            parPlayer._overall = clubRating;
            club->_squad._allPlayers.push_back(&parPlayer);
        }
        ::ReputationAtPar(user(), *club, reputation);
    }
    // A staff member in one of the club's posts.
    Staff& Hire(StaffType post, int rating)
    {
        auto staff = std::make_unique<Staff>();
        staff->_staffID = static_cast<int16_t>(100 + static_cast<int>(post));
        staff->_position = post;
        staff->_rating = static_cast<int8_t>(rating);
        staff->_clubID = club->_clubID;
        Staff* held = store.world.AddStaff(std::move(staff));
        club->_allStaff[static_cast<size_t>(post)] = held;
        return *held;
    }

    DataManager* previous;
    DataManager store;
    ServicesState services;
    Club* club = nullptr;
    Player parPlayer;
};
