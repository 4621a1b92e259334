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
#include "ScriptFrames.h"
#include "tests/support/NoClubHub.h"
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

// ---- The new career's screens, frame by frame ----

namespace {

// The start screen's New Game, the name entry typed and continued, up to the avatar editor, then
// `rest`.
std::string AfterNames(const char* rest)
{
    return std::string("wait-for Start Screen New Game\n"
                       "click Start Screen New Game\n"
                       "wait-for New Game Continue\n"
                       "type New Game First Name = Ada\n"
                       "type New Game Last Name = Lowe\n"
                       "type New Game Nationality = English\n"
                       "click New Game Continue\n"
                       "wait-for Avatar Editor Confirm\n") +
           rest;
}

// The editor's hair tab (64 tiles) opened, a style picked, and the tab opened again.
constexpr const char* kAvatarEditor = "click Avatar Tab Hair\nsettle\nclick Hair Options 5\n"
                                      "click Avatar Tab Face\nclick Avatar Tab Hair\nsettle\n";
// The vacancies' jobs screen opened with its rows and a pane.
constexpr const char* kJobsScreen = "click Avatar Editor Confirm\nwait-for Interview Back\nclick Interview Back\n"
                                    "wait-for Career Options Jobs\n"
                                    "click Career Options Jobs\nwait-for Jobs See More\nsettle\n"
                                    "click Job Row 0\nsettle\n";
// A club founded, from its first page to its hub.
constexpr const char* kFoundClub = "click Avatar Editor Confirm\nwait-for Interview Back\nclick Interview Back\n"
                                   "wait-for Career Options Found Club\n"
                                   "click Career Options Found Club\nwait-for Club Creation Next\nsettle\n"
                                   "type Club Name = Harbour Rovers\ntype Club Ground = Quay Park\n"
                                   "click Club Creation Next\nsettle\nclick Club Creation Next\nkeep-layout\n"
                                   "wait-for Home Screen\nsettle\n";

// The hub of a manager without a club: opened after a new career, its whole table shown and put
// away, and a job picked (a day's advance is the day loop's, timed by its own benchmarks).
constexpr const char* kNoClubHub = "new-career\nwait-for Unemployment Advance\nsettle\n"
                                   "click Unemployment League Table\nsettle\nclick Unemployment League Table\nsettle\n"
                                   "click Job Row 0\nsettle\n";

void BM_AvatarEditorFrames(benchmark::State& state)
{
    scriptframes::Run(state, AfterNames(kAvatarEditor).c_str(), "trv-avatar-editor-bench", "click Avatar Tab Hair", state.range(0) != 1);
}
void BM_JobsScreenFrames(benchmark::State& state)
{
    scriptframes::Run(state, AfterNames(kJobsScreen).c_str(), "trv-jobs-screen-bench", "click Career Options Jobs", state.range(0) != 1);
}
void BM_FoundClubFrames(benchmark::State& state)
{
    scriptframes::Run(state, AfterNames(kFoundClub).c_str(), "trv-found-club-bench", "click Career Options Found Club", state.range(0) != 1);
}

void BM_NoClubHubFrames(benchmark::State& state)
{
    const bool landscape = state.range(0) != 1;
    scriptframes::Run(state, kNoClubHub, "trv-no-club-hub-bench", "new-career", landscape, [landscape](const Script::Step& step) {
        if (step.source == "new-career") noclubhub::LeaveTheClubForTheHub(landscape);
    });
}

} // namespace

// Argument 0 landscape, 1 portrait.
BENCHMARK(BM_AvatarEditorFrames)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JobsScreenFrames)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FoundClubFrames)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoClubHubFrames)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
