#include <benchmark/benchmark.h>

#include <memory>

#include "competitions/BuiltInCompetitions.h"
#include "competitions/CompetitionManager.h"
#include "competitions/FixtureManager.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "model/Club.h"
#include "model/DataManager.h"

namespace {

// Every league result of one season of the 38 leagues, reported one by one as the day loop does.
void BM_LeagueSeasonResults(benchmark::State& state)
{
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    DataManager store;
    DataManager::Instance = &store;
    int16_t id = 0;
    for (const auto& row : BuiltInCompetitions::LeagueRows()) {
        for (int i = 0; i < row.teamCount; ++i) {
            auto club = std::make_unique<Club>();
            club->_clubID = ++id;
            club->_clubName = "Club " + std::to_string(id);
            club->_countryID = row.country;
            club->_tier = static_cast<int8_t>(row.tier);
            store.world.AddClub(std::move(club));
        }
    }
    CompetitionManager::HardReset();
    FixtureManager::HardReset();
    CompetitionManager::InitialiseLeagues();
    host::Random::InitState(1);

    Fixture fixture;
    fixture._played = true;
    for (auto _ : state) {
        int64_t results = 0;
        for (const auto& league : CompetitionManager::Leagues) {
            league->PopulateLeague(true);
            fixture._compID = league->_compID;
            const std::vector<Club*> clubs = league->_teams;
            while (!league->AllPlayed()) {
                fixture._homeTeam = clubs[static_cast<size_t>(host::Random::Range(0, static_cast<int>(clubs.size())))];
                fixture._awayTeam = clubs[static_cast<size_t>(host::Random::Range(0, static_cast<int>(clubs.size())))];
                fixture._homeScore = static_cast<uint8_t>(host::Random::Range(0, 5));
                fixture._awayScore = static_cast<uint8_t>(host::Random::Range(0, 4));
                league->ReportMatchResult(fixture);
                ++results;
            }
        }
        state.counters["results"] = static_cast<double>(results);
    }
    CompetitionManager::HardReset();
    DataManager::Instance = nullptr;
}

BENCHMARK(BM_LeagueSeasonResults)->Unit(benchmark::kMillisecond);

} // namespace
