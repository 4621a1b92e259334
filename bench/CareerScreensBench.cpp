// The jobs screen's lists on the seed world, each built as the screen builds it: the ten career
// lists (argument 0 to 9) and any club of England's top league (argument 10), on ratings the
// clubs have cached, for a new manager without a club.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "competitions/CompetitionManager.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "screens/career/JobLists.h"
#include "simulation/JobManager.h"
#include "simulation/NewCareer.h"
#include "SeedWorldStore.h"

namespace {

constexpr int kAnyClub = 10;

void BM_JobLists(benchmark::State& state)
{
    std::string folder;
    if (!seedworldstore::StartFirstRun(folder)) {
        state.SkipWithError("the seed world did not load");
        return;
    }
    DataManager& store = *DataManager::Instance;
    if (!store.CurrentUser) store.CurrentUser = std::make_unique<TRVUser>();
    NewCareer::FillProfile(*store.CurrentUser, {"Bench", "Manager", "English", Country::England});
    JobManager::GenerateVacancies();
    JobLists::Request request;
    if (state.range(0) == kAnyClub) {
        request.gameMode = JobLists::GameMode::AnyClub;
        request.anyClubLeague = CompetitionManager::GetLeague(Country::England, 1);
    } else {
        request.careerModeSelection = static_cast<JobLists::CareerModeSelection>(state.range(0));
    }
    // The ratings and difficulties the lists read are cached on the clubs after their first use.
    for (const auto& club : store.Clubs) {
        club->GetClubRating();
        club->GetJobDifficulty();
    }
    size_t rows = 0;
    for (auto _ : state) {
        rows = JobLists::PopulateJobsList(request, store.Clubs, JobManager::GetJobs(), *store.CurrentUser, nullptr).size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
    seedworldstore::Finish(folder);
}
BENCHMARK(BM_JobLists)->DenseRange(0, kAnyClub)->Unit(benchmark::kMillisecond);

} // namespace
