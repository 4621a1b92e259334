#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "competitions/BuiltInCompetitions.h"
#include "competitions/CompetitionManager.h"
#include "competitions/FixtureGenerator.h"
#include "competitions/FixtureManager.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/Player.h"
#include "model/TRVUser.h"

namespace {

// The friendlies' guest clubs, by id.
constexpr int16_t kGuests[] = {48,  65,  77,  104, 106, 131, 161, 188, 212, 218, 224, 237, 247,
                               252, 261, 264, 265, 267, 268, 272, 275, 276, 278, 285, 308, 338,
                               349, 355, 517, 518, 666, 768, 771, 843, 844, 845, 846};

// The 38 leagues filled with exactly their clubs ranked by last season, the clubs below them,
// the friendlies' guests and a career whose records hold the cup winners; the registry built
// on them.
class BuiltInWorld {
public:
    BuiltInWorld()
    {
        host::Log::SetMinimumLevel(host::Log::Level::Error);
        DataManager::Instance = &m_store;
        m_store.CurrentUser = std::make_unique<TRVUser>();
        for (int16_t id : kGuests) AddClub(id, Country::Wales, 1, 1);
        int16_t id = 1000;
        for (const auto& row : BuiltInCompetitions::LeagueRows()) {
            for (int i = 0; i < row.teamCount; ++i) AddClub(id++, row.country, row.tier, i + 1);
            // Clubs outside the leagues, for the bottom divisions' play-offs and the cups' first rounds.
            const int below = CompetitionManager::GetLeagueCountForCountry(row.country) + 1;
            if (row.tier == below - 1)
                for (int i = 0; i < 8; ++i) AddClub(id++, row.country, below, 0);
        }
        CompetitionManager::HardReset();
        FixtureManager::HardReset();
        CompetitionManager::InitialiseLeagues();
        CompetitionManager::InitialiseCups();
        // Each cup won last season by its country's runner-up, so every super cup is played.
        for (const auto& cup : CompetitionManager::Cups)
            for (const auto& club : m_store.world.ClubRecords())
                if (club->_countryID == cup->_country && club->_tier == 1 && club->_lastSeasonRank == 2)
                    m_store.CurrentUser->SetDomCupWinner(cup->_compID, club->_clubID);
        DateManager::SetDate(host::Date(2020, 6, 7));
        host::Random::InitState(1);
    }
    ~BuiltInWorld()
    {
        CompetitionManager::HardReset();
        FixtureManager::HardReset();
        DataManager::Instance = nullptr;
    }

private:
    void AddClub(int16_t id, Country country, int tier, int lastSeasonRank)
    {
        auto club = std::make_unique<Club>();
        club->_clubID = id;
        club->_clubName = "Club " + std::to_string(id);
        club->_countryID = country;
        club->_tier = static_cast<int8_t>(tier);
        club->_lastSeasonRank = static_cast<int8_t>(lastSeasonRank);
        m_store.world.AddClub(std::move(club));
    }

    DataManager m_store;
};

// Every league result of one season of the 38 leagues, reported one by one as the day loop does.
void BM_LeagueSeasonResults(benchmark::State& state)
{
    BuiltInWorld world;
    // The play-off placeholders the leagues fill when their seasons end.
    FixtureManager::GenerateFixtures(true);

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
}

// One season's generation: the break reservations, the friendlies, super cups, continental
// placeholders, cups and every league's rounds and play-offs (goal: 25 ms).
void BM_SeasonGeneration(benchmark::State& state)
{
    BuiltInWorld world;
    FixtureGenerator& generator = FixtureGenerator::Shared();
    for (auto _ : state) {
        const FixtureGenerator::FixtureList fixtures = generator.GenerateFixtures(true);
        state.counters["fixtures"] = static_cast<double>(fixtures.size());
    }
}

BENCHMARK(BM_SeasonGeneration)->Unit(benchmark::kMillisecond);

// The start of an international break: every nation's squad chosen from a world of 25,000
// players (goal: 5 ms).
void BM_InternationalBreakStart(benchmark::State& state)
{
    BuiltInWorld world;
    for (int i = 0; i < 25000; ++i) {
        auto player = std::make_unique<Player>();
        player->_pID = static_cast<int16_t>(i);
        player->_countryID = static_cast<Country>(host::Random::Range(0, 910));
        player->_position = static_cast<PlayingPosition>(host::Random::Range(0, 9));
        player->_overall = host::Random::Range(40.0f, 90.0f);
        DataManager::Instance->world.AddPlayer(std::move(player));
    }
    for (auto _ : state) {
        CompetitionManager::StartInternationalBreakForAllNations();
        state.PauseTiming();
        CompetitionManager::ForceEndAllInternationals();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_InternationalBreakStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeagueSeasonResults)->Unit(benchmark::kMillisecond);

// The FA Cup's largest draw, its "Round 3": 20 clubs through and 44 entrants of the top two
// tiers into 32 ties, in a store holding a whole season's league fixtures (goal: 1 ms).
void BM_CupDraw(benchmark::State& state)
{
    BuiltInWorld world;
    CompetitionManager::InitialiseCups();
    FixtureManager::GenerateFixtures(true);
    auto& store = FixtureManager::AllFixtures;
    store.erase(std::remove_if(store.begin(), store.end(), [](const auto& f) { return f->_compID == "E_1C"; }),
                store.end());
    auto& cup = static_cast<CupData&>(*CompetitionManager::GetCompetition("E_1C"));
    CupData::Round& finished = *cup.GetRound(4);
    std::vector<Club*> lowerClubs;
    for (const auto& club : World::Clubs())
        if (club->GetCountry() == Country::England && (club->GetTier(false) == 3 || club->GetTier(false) == 4))
            lowerClubs.push_back(club.get());
    auto add = [](int round, Club* home, Club* away) {
        auto fixture = std::make_unique<Fixture>();
        fixture->_compID = "E_1C";
        fixture->_fixtureType = FixtureType::DomCup;
        fixture->_round = static_cast<uint8_t>(round);
        fixture->_homeTeam = home;
        fixture->_awayTeam = away;
        fixture->_homeTeamID = home ? home->_clubID : -1;
        fixture->_awayTeamID = away ? away->_clubID : -1;
        fixture->_played = home != nullptr;
        fixture->_homeScore = 1;
        FixtureManager::AddFixture(std::move(fixture), false);
    };
    for (int i = 0; i < finished._matchCount; ++i) add(4, lowerClubs[2 * i], lowerClubs[2 * i + 1]);
    for (int i = 0; i < cup.GetRound(5)->_matchCount; ++i) add(5, nullptr, nullptr);
    for (auto _ : state) cup.RoundComplete(&finished, false);
    state.counters["store"] = static_cast<double>(store.size());
}

BENCHMARK(BM_CupDraw)->Unit(benchmark::kMicrosecond);

} // namespace
