#include <benchmark/benchmark.h>

#include "host/core/Files.h"
#include "host/core/Log.h"
#include "app/GameServices.h"
#include "tools/seasonrunner/HeadlessRunner.h"

#include <cstdlib>
#include <string>

namespace {

// One whole season of the seed world from a new career, advanced headless as fast as the machine
// allows; the figures per game day and per season are the loop's own time.
void AdvanceSeason(benchmark::State& state, bool unemployed)
{
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    const char* tmp = std::getenv("TMPDIR");
    HeadlessRunner::Options options;
    options.dataFolder = std::string(tmp && *tmp ? tmp : "/tmp") + "/trv-season-bench";
    options.fresh = true;
    options.seasons = 1;
    options.unemployed = unemployed;
    HeadlessRunner::Figures figures;
    for (auto _ : state) {
        figures = HeadlessRunner(options).Run();
        if (figures.failed) {
            state.SkipWithError(figures.failure.c_str());
            break;
        }
        state.SetIterationTime(figures.advanceSeconds);
    }
    state.counters["days"] = static_cast<double>(figures.daysAdvanced);
    state.counters["fixtures"] = static_cast<double>(figures.fixturesPlayed);
    state.counters["ticked"] = static_cast<double>(figures.fixturesTicked);
    state.counters["ms_per_day"] = figures.SecondsPerDay() * 1000.0;
    state.counters["s_per_season"] = figures.advanceSeconds;
    state.counters["slowest_day_ms"] = figures.slowestDaySeconds * 1000.0;
    state.counters["peak_memory_MB"] = static_cast<double>(figures.peakMemoryKB) / 1024.0;
    host::Files::DeleteFolder(options.dataFolder);
}

// The user at a club: the fixtures of his country are ticked, the rest take statistical results.
void BM_SeasonAdvance(benchmark::State& state) { AdvanceSeason(state, false); }
// The user without a club: every fixture of the world is ticked.
void BM_SeasonAdvanceEveryFixtureTicked(benchmark::State& state) { AdvanceSeason(state, true); }

BENCHMARK(BM_SeasonAdvance)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeasonAdvanceEveryFixtureTicked)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

#include "competitions/BuiltInCompetitions.h"
#include "competitions/CompetitionManager.h"
#include "competitions/FixtureManager.h"
#include "competitions/FixturesPart.h"
#include "host/core/Random.h"
#include "markets/staff/StaffTransferMarket.h"
#include "markets/transfers/TransferMarket.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/Player.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"

#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int SeedWorldClubs = 875;

// The built-in leagues filled with clubs of 25 players and ten staff, the rest of the seed
// world's 875 clubs outside the pyramid; the user manages the first club.
class ClubStepsWorld {
public:
    ClubStepsWorld()
    {
        host::Log::SetMinimumLevel(host::Log::Level::Error);
        DataManager::Instance = &store;
        store.CurrentUser = std::make_unique<TRVUser>();
        GameServices::Install();
        host::Random::InitState(1);
        DateManager::gameDate = DateManager::GetGameStartDate();
        int16_t id = 0;
        for (const auto& row : BuiltInCompetitions::LeagueRows())
            for (int i = 0; i < row.teamCount; ++i) AddClub(++id, row.country, row.tier);
        while (id < SeedWorldClubs) AddClub(++id, Country::England, 9);
        CompetitionManager::HardReset();
        FixtureManager::HardReset();
        CompetitionManager::InitialiseLeagues();
        CompetitionManager::InitialiseCups();
        for (const auto& league : CompetitionManager::Leagues) league->PopulateLeague(true);
        World::SetMyClub(store.world.ClubRecords().front().get());
    }
    ~ClubStepsWorld()
    {
        World::SetMyClub(nullptr);
        CompetitionManager::HardReset();
        DateManager::HardReset();
        ScreenRequests::HardReset();
        DataManager::Instance = nullptr;
    }

private:
    void AddClub(int16_t id, Country country, int tier)
    {
        auto club = std::make_unique<Club>();
        club->_clubID = id;
        club->_countryID = country;
        club->_tier = static_cast<int8_t>(tier);
        club->_lastTier = club->_tier;
        club->_fanbase = 100000 + 1000 * id;
        club->_stadiumLevel = static_cast<int8_t>(1 + id % 35);
        club->_boardStyle = static_cast<int8_t>(1 + id % 5);
        club->_expectedRank = 10;
        Club* held = store.world.AddClub(std::move(club));
        held->_staffController->Initialise(*held);
        held->_squadController->Initialise(*held);
        for (int i = 0; i < 25; ++i) {
            auto player = std::make_unique<Player>();
            player->_pID = static_cast<int16_t>(store.world.PlayerRecords().size() + 1);
            player->_clubID = id;
            player->_overall = static_cast<float>(host::Random::Range(40, 90));
            // Ages 17 to 35 at the start of the game.
            player->_dateOfBirth = "6/15/" + std::to_string(DateManager::startYear - 17 - i % 19);
            held->_squad._allPlayers.push_back(store.world.AddPlayer(std::move(player)));
        }
        for (int post = 0; post < static_cast<int>(StaffType::Max); ++post) {
            auto staff = std::make_unique<Staff>();
            staff->_staffID = static_cast<int16_t>(store.world.StaffRecords().size() + 1);
            staff->_clubID = id;
            staff->_position = static_cast<StaffType>(post);
            staff->_rating = static_cast<int8_t>(host::Random::Range(45, 90));
            held->_allStaff[static_cast<size_t>(post)] = store.world.AddStaff(std::move(staff));
        }
    }

    DataManager store;
};

// The daily club steps of one game day for every club, with the job difficulty the jobs screen
// and the vacancies read for each.
void BM_ClubDailySteps(benchmark::State& state)
{
    ClubStepsWorld world;
    int day = 0;
    for (auto _ : state) {
        for (const auto& club : World::Clubs()) {
            club->DailyUpdate(day % 7);
            benchmark::DoNotOptimize(club->GetJobDifficulty());
        }
        ++day;
        ScreenRequests::HardReset();
    }
    state.counters["clubs"] = static_cast<double>(World::Clubs().size());
}

// The season steps of every club: the final weekly update, the television money, the end of the
// year, the new season's update and statistics, and a month end. Each runs on a world of its own:
// the steps bring in new players, and season after season they would use up the player ids.
void BM_ClubSeasonSteps(benchmark::State& state)
{
    std::optional<ClubStepsWorld> world;
    for (auto _ : state) {
        state.PauseTiming();
        world.reset();
        world.emplace();
        state.ResumeTiming();
        for (const auto& club : World::Clubs()) club->FinalWeeklyUpdate();
        for (const auto& club : World::Clubs()) club->AwardFinalTvMoney();
        for (const auto& club : World::Clubs()) club->EndOfYearUpdate();
        for (const auto& club : World::Clubs()) {
            club->StartOfSeasonUpdate();
            club->ResetSeasonStats();
            club->MonthlyUpdate();
        }
        ScreenRequests::HardReset();
    }
}

BENCHMARK(BM_ClubDailySteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClubSeasonSteps)->Unit(benchmark::kMillisecond);

} // namespace
