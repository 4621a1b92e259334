#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CupTestKit.h"
#include "competitions/ChampionsLeague.h"
#include "competitions/ContinentalDraw.h"
#include "competitions/FixtureGenerator.h"
#include "host/core/Random.h"
#include "model/FinanceController.h"

// Every built-in league with last season's ranks in table order, three clubs of each leagueless
// European country (the first of each last season's champion), the season's continental
// placeholders and no title holders unless a test names them.
class ContinentalKit {
public:
    ContinentalKit()
    {
        host::Random::InitState(7);
        world.AddLeagueClubs();
        for (Country country : LeaguelessCountries())
            for (int i = 0; i < 3; ++i) world.AddClub(country, 1)._lastSeasonRank = static_cast<int8_t>(i + 1);
        CompetitionManager::InitialiseLoadedGame(true);
        for (const auto& league : CompetitionManager::Leagues) {
            int rank = 0;
            for (Club* club : league->GetLeagueTable()) club->_lastSeasonRank = static_cast<int8_t>(++rank);
        }
        world.user.champsWinner = -1;
        world.user.uefaWinner = -1;
        FixtureManager::AddFixtures(FixtureGenerator::Shared().GenerateChampionsLeagueFixtures());
        FixtureManager::AddFixtures(FixtureGenerator::Shared().GenerateEuropaFixtures());
    }

    static std::vector<Country> LeaguelessCountries()
    {
        std::vector<Country> countries(ChampionsLeague::Round2FillerCountries.begin(),
                                       ChampionsLeague::Round2FillerCountries.end());
        countries.push_back(Country::Belgium);
        countries.push_back(Country::Ukraine);
        return countries;
    }

    // The top-league club of the country that finished at that rank last season.
    Club& Ranked(Country country, int rank)
    {
        for (const auto& club : World::Clubs())
            if (club->_countryID == country && club->_tier == 1 && club->_lastSeasonRank == rank) return *club;
        throw std::runtime_error("no such club in the kit");
    }

    ChampionsLeague& champions() { return *CompetitionManager::ChampsLeague; }

    std::vector<Fixture*> Round(int round) { return ContinentalDraw::RoundFixtures("UEFA_1", round); }

    // Plays a fixture with that score and reports it as the match end does.
    static void Play(Fixture& fixture, int home, int away)
    {
        fixture._homeScore = static_cast<uint8_t>(home);
        fixture._awayScore = static_cast<uint8_t>(away);
        fixture._played = true;
        CompetitionManager::ReportMatchResult(fixture);
    }
    // Plays the round's fixtures in date order, each 1-0 to the home club unless told otherwise.
    void PlayRound(int round, const std::function<std::pair<int, int>(const Fixture&)>& score = {})
    {
        for (Fixture* fixture : Round(round)) {
            if (fixture->_played) continue;
            const auto [home, away] = score ? score(*fixture) : std::pair<int, int>{1, 0};
            Play(*fixture, home, away);
        }
    }
    void PlayTo(int round)
    {
        champions().Initialise();
        for (int r = 1; r < round; ++r) PlayRound(r);
    }

    static int32_t Money(const Club& club) { return club.GetFinanceController()._twCompetitionIncome; }

    CupKit kit;
    CompetitionsTestWorld& world = kit.world;
};
