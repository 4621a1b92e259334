#pragma once

#include "FakeCompetitionsRegistry.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/OnlineServices.h"
#include "model/Player.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/World.h"
#include "support/ReputationAtPar.h"
#include "support/WorldBuilder.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The built-in world's counts with leagues of chosen shapes, tables, winners and fixtures.
class ClubCompetitions : public FakeCompetitionsRegistry {
public:
    std::optional<LeagueShape> CompetitionManagerGetLeagueShape(Country country, int tier) override
    {
        auto it = shapes.find({country, tier});
        if (it == shapes.end()) return std::nullopt;
        return it->second;
    }
    std::vector<FixtureScore> FixtureManagerGetAllFixturesForClub(int32_t clubID) override
    {
        std::vector<FixtureScore> mine;
        for (const FixtureScore& f : fixtures)
            if (f.homeTeamID == clubID || f.awayTeamID == clubID) mine.push_back(f);
        return mine;
    }
    std::vector<FixtureScore> FixtureManagerGetLastXFixturesForClub(int32_t, int count) override
    {
        return Last(lastFixtures, count);
    }
    std::vector<FixtureScore> FixtureManagerGetLastXFixturesForClubAndCompetition(int32_t, const std::string& comp,
                                                                                int count) override
    {
        askedCompetition = comp;
        return Last(lastLeagueFixtures, count);
    }
    int32_t CompetitionManagerGetCompetitionWinner(const std::string& id) override
    {
        auto it = winners.find(id);
        return it == winners.end() ? -1 : it->second;
    }
    bool CompetitionManagerIsInBottomTier(const Club& club) override { return bottomTierClubs.count(club._clubID) > 0; }
    int32_t LeaguePromotionPlayoffWinner(Country, int) override { return playoffWinner; }
    int32_t LeagueRelegationPlayoffLoser(Country, int) override { return playoffLoser; }
    bool LeagueAllPlayed(Country, int) override { return allPlayed; }
    std::vector<Club*> LeagueGetLeagueTable(Country country, int tier) override { return tables[{country, tier}]; }
    int32_t LeagueGetAverageSquadRating(Country, int) override { return averageSquadRating; }

    std::map<std::pair<Country, int>, LeagueShape> shapes;
    std::map<std::pair<Country, int>, std::vector<Club*>> tables;
    std::map<std::string, int32_t> winners;
    std::map<int32_t, bool> bottomTierClubs;
    // The store's fixtures; the last ones of the club, newest first.
    std::vector<FixtureScore> fixtures;
    std::vector<FixtureScore> lastFixtures;
    std::vector<FixtureScore> lastLeagueFixtures;
    std::string askedCompetition;
    int32_t playoffWinner = -1;
    int32_t playoffLoser = -1;
    bool allPlayed = false;
    int32_t averageSquadRating = 0;

private:
    static std::vector<FixtureScore> Last(const std::vector<FixtureScore>& all, int count)
    {
        return {all.begin(), all.begin() + std::min<std::ptrdiff_t>(count, static_cast<std::ptrdiff_t>(all.size()))};
    }
};

// Records the achievements unlocked.
class RecordingOnlineServices : public OnlineServices {
public:
    void AchievementManagerUnlockAchievement(int32_t achievement) override { unlocked.push_back(achievement); }
    std::vector<int32_t> unlocked;
};

// A live store with a user and one club of England's top two tiers, the roles replaced by fakes.
class ClubWorld {
public:
    ClubWorld() : previous(DataManager::Instance)
    {
        DataManager::Instance = &store;
        store.CurrentUser = std::make_unique<TRVUser>();
        // No agent: his boost would lift the user's rating.
        store.CurrentUser->currentAgent = -1;
        CompetitionsRegistry::Set(&competitions);
        OnlineServices::Set(&online);
        ScreenRequests::HardReset();
        EmptyMessageQueues();
        // A top division of 20 with 3 going down; a second division of 24, 2 up and 3 down.
        competitions.shapes[{Country::England, 1}] = {20, 0, 3};
        competitions.shapes[{Country::England, 2}] = {24, 2, 3};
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
        CompetitionsRegistry::Set(nullptr);
        OnlineServices::Set(nullptr);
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
    ClubCompetitions competitions;
    RecordingOnlineServices online;
    Club* club = nullptr;
    Player parPlayer;
};
