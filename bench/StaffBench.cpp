// One day's staff actions of every club of the seed world (875 clubs; three times a day in June).
// A club with nothing to do reads its posts and its open searches only.
#include <benchmark/benchmark.h>

#include "app/GameServices.h"
#include "bench/SeedWorldStore.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/World.h"
#include "simulation/StaffController.h"

namespace {

void RunStaffDay()
{
    Club* mine = World::MyClub();
    for (const auto& club : World::Clubs())
        club->_staffController->ProcessStaffActions(club.get() == mine);
}

void BM_StaffActionsOneDay(benchmark::State& state)
{
    GameServices::Install();
    std::string folder;
    if (!seedworldstore::StartFirstRun(folder)) {
        state.SkipWithError("the seed world did not load");
        return;
    }
    DateManager::SetDate(host::Date(2020, 8, 14));
    // The first day opens the searches of the posts caretakers hold; the days after find them open.
    RunStaffDay();
    for (auto _ : state) RunStaffDay();
    state.counters["clubs"] = static_cast<double>(World::Clubs().size());
    seedworldstore::Finish(folder);
}
BENCHMARK(BM_StaffActionsOneDay)->Unit(benchmark::kMicrosecond);

} // namespace
