#pragma once

// Small pieces of real world state for tests: each function stands alone and puts its records
// where the game keeps them.

#include "competitions/BuiltInCompetitions.h"
#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "competitions/League.h"
#include "host/core/Date.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "simulation/GameController.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// The country's built-in league of that tier, its size and places those of the built-in table,
// holding only the clubs given (the rest of its table left out), in that order, registered with
// the competitions. The clubs are moved to its country and tier; the store must hold no other
// club there.
inline League& AddBuiltInLeague(Country country, int tier, const std::vector<Club*>& clubs)
{
    const BuiltInCompetitions::LeagueRow* row = BuiltInCompetitions::FindLeague(country, tier);
    if (!row) throw std::logic_error("no built-in league of that country and tier");
    for (Club* club : clubs) {
        club->_countryID = country;
        club->_tier = static_cast<int8_t>(tier);
    }
    auto league = std::make_shared<League>(std::string(row->id), std::string(row->displayName),
                                           std::string(row->displayNameShort), country, tier,
                                           static_cast<int32_t>(clubs.size()), row->automaticRelegation,
                                           row->automaticPromotion, std::string(row->playoffID), row->playoffs,
                                           row->bottomLeague, row->splitLeague);
    league->_teams = clubs;
    league->_teamCount = row->teamCount;
    CompetitionManager::Leagues.push_back(league);
    return *league;
}

// A fixture of the competition in the store's list, not played yet.
inline Fixture& AddFixture(const std::string& compID, Club& home, Club& away, const host::Date& date, int round = 1)
{
    auto fixture = std::make_unique<Fixture>();
    fixture->_compID = compID;
    fixture->_gameID = static_cast<int32_t>(FixtureManager::AllFixtures.size() + 1);
    fixture->_round = static_cast<uint8_t>(round);
    fixture->_homeTeam = &home;
    fixture->_awayTeam = &away;
    fixture->_homeTeamID = home._clubID;
    fixture->_awayTeamID = away._clubID;
    fixture->_matchDate = date;
    fixture->_dateString = date.ToString();
    FixtureManager::AllFixtures.push_back(std::move(fixture));
    return *FixtureManager::AllFixtures.back();
}

// The same, played with that score.
inline Fixture& AddPlayedFixture(const std::string& compID, Club& home, Club& away, const host::Date& date,
                                 int homeScore, int awayScore, int round = 1)
{
    Fixture& fixture = AddFixture(compID, home, away, date, round);
    fixture._played = true;
    fixture._homeScore = static_cast<uint8_t>(homeScore);
    fixture._awayScore = static_cast<uint8_t>(awayScore);
    return fixture;
}

// The played final of the competition (its last round), won 1-0 by `winner` at home. A domestic
// cup's rounds come from the built-in table: the cups are built first when there are none.
inline Fixture& AddWonFinal(const std::string& compID, Club& winner, Club& runnerUp,
                            const host::Date& date = host::Date(2022, 5, 21))
{
    if (CompetitionManager::Cups.empty()) CompetitionManager::InitialiseCups();
    return AddPlayedFixture(compID, winner, runnerUp, date, 1, 0, CompetitionManager::GetRoundCount(compID));
}

// A club of that id, country and tier in the world.
inline Club& AddClubInTier(World& world, int id, Country country, int tier)
{
    auto club = std::make_unique<Club>();
    club->_clubID = static_cast<int16_t>(id);
    club->_countryID = country;
    club->_tier = static_cast<int8_t>(tier);
    return *world.AddClub(std::move(club));
}

// A club set up in code takes its posts and its squad from the store's records as a load's set-up
// does: caretakers stand in the empty posts, and players given to it afterwards stay its own.
inline void BindControllers(Club& club)
{
    club._staffController->Initialise(club);
    club._squadController->Initialise(club);
}

// A running career at the user's club (none for an unemployed user): the game controller made as
// a loaded career makes it. Tests without the host fixture destroy it with the host's objects.
inline GameController& StartCareer(TRVUser& user, Club* club)
{
    user._club = club ? club->_clubID : TRVUser::Unemployed;
    GameController::Create();
    return *GameController::Instance;
}

// A squad the match engine can play: a keeper and seventeen outfield players of one skill, at the
// club and in the store.
inline void AddSquad(World& world, Club& club, float skill = 60.0f)
{
    constexpr int kSquadSize = 18;
    for (int i = 0; i < kSquadSize; ++i) {
        auto player = std::make_unique<Player>();
        player->_pID = static_cast<int16_t>(world.PlayerRecords().size() + 1);
        player->_position = i == 0 ? PlayingPosition::GK : PlayingPosition::CM;
        player->_goalkeeping = player->_defending = player->_midfielding = skill;
        player->_attacking = player->_finishing = skill;
        player->_overall = skill;
        player->_fitness = 100.0f;
        player->_dateOfBirth = "6/15/1996";
        player->_clubID = club._clubID;
        Player* held = world.AddPlayer(std::move(player));
        held->SetClub(&club);
        club._squad._allPlayers.push_back(held);
    }
}
