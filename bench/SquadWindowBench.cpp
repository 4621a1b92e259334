// The squads' transfer-window planning over the seed world (875 clubs), and a whole season of the
// squad rules' steps as the day loop calls them.
#include <benchmark/benchmark.h>

#include "app/GameServices.h"
#include "bench/SeedWorldStore.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/World.h"
#include "simulation/SquadController.h"


namespace {

// The market's search days of the two windows: every fifth day of 62 and of 31 days.
constexpr int kSearchDaysPerSeason = 13 + 7;
// Two squads picked for each of the season's fixtures (about 17,000 in the seed world).
constexpr int kFixturesPerSeason = 17000;

template <typename Step>
void ForEachSquad(Step step)
{
    for (const auto& club : World::Clubs())
        step(*club->_squadController);
}

bool LoadWorld(benchmark::State& state, std::string& folder)
{
    GameServices::Install();
    if (seedworldstore::StartFirstRun(folder)) return true;
    state.SkipWithError("the seed world did not load");
    return false;
}

// One planning run of every club; each run starts with no open search, so each files one.
void BM_TransferWindowUpdate(benchmark::State& state)
{
    std::string folder;
    if (!LoadWorld(state, folder)) return;
    DateManager::SetDate(host::Date(2020, 8, 12));
    int64_t runs = 0;
    for (auto _ : state) {
        ForEachSquad([](SquadController& squad) {
            squad.ClearActiveSearch();
            squad.TransferWindowUpdate(1);
        });
        runs += static_cast<int64_t>(World::Clubs().size());
    }
    state.counters["clubs"] = static_cast<double>(World::Clubs().size());
    state.counters["runs"] = benchmark::Counter(static_cast<double>(runs), benchmark::Counter::kIsRate |
                                                                            benchmark::Counter::kInvert);
    seedworldstore::Finish(folder);
}
BENCHMARK(BM_TransferWindowUpdate)->Unit(benchmark::kMillisecond);

// A season of squad work for every club: the window openings and search days, the December
// releases, the monthly loan returns, the contract rounds, and two selections, line-ups and
// post-match updates per fixture spread over the clubs.
void BM_SquadSeason(benchmark::State& state)
{
    std::string folder;
    if (!LoadWorld(state, folder)) return;
    const auto& clubs = World::Clubs();
    for (auto _ : state) {
        DateManager::SetDate(host::Date(2020, 7, 1));
        ForEachSquad([](SquadController& squad) { squad.ResetTransferStates(); squad.TransferWindowUpdate(0); });
        for (int day = 0; day < kSearchDaysPerSeason; ++day)
            ForEachSquad([](SquadController& squad) { squad.TransferWindowUpdate(1); });
        DateManager::SetDate(host::Date(2020, 12, 31));
        ForEachSquad([](SquadController& squad) { squad.ForceReleaseSurplus(); });
        DateManager::SetDate(host::Date(2021, 2, 28));
        ForEachSquad([](SquadController& squad) { squad.RenegotiateContracts(); });
        for (int month = 0; month < 12; ++month) ForEachSquad([](SquadController& squad) { squad.RetrieveLoans(false); });
        for (int i = 0; i < 2 * kFixturesPerSeason; ++i) {
            SquadController& squad = *clubs[static_cast<size_t>(i) % clubs.size()]->_squadController;
            squad.AutoSelectSquad(SquadController::SelectionPreference::Default);
            squad.StoreMatchLineup();
            squad.PostMatchUpdate(false, false, true, 5400, nullptr);
        }
        DateManager::SetDate(host::Date(2021, 6, 30));
        ForEachSquad([](SquadController& squad) {
            squad.ResolveRemainingContracts();
            squad.RetrieveLoans(true);
        });
        DateManager::SetDate(host::Date(2021, 7, 1));
        ForEachSquad([](SquadController& squad) {
            squad.RetirePlayers();
            squad.ResolveContracts();
            squad.DetermineRetirees();
        });
    }
    state.counters["clubs"] = static_cast<double>(clubs.size());
    seedworldstore::Finish(folder);
}
BENCHMARK(BM_SquadSeason)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
