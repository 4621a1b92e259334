// The staff market over the seed world with a vacant coach's post at every computer club: a search
// pass, the answers to an offer per search, a June day, a season, the candidate query and the save
// file.
#include <benchmark/benchmark.h>

#include "app/GameServices.h"
#include "bench/SeedWorldStore.h"
#include "host/core/Random.h"
#include "markets/staff/StaffTransferMarket.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/Staff.h"
#include "model/World.h"
#include "simulation/GameController.h"
#include "simulation/StaffController.h"

#include <ctime>
#include <string>
#include <vector>

namespace {

bool LoadWorld(benchmark::State& state, std::string& folder)
{
    GameServices::Install();
    if (!seedworldstore::StartFirstRun(folder)) {
        state.SkipWithError("the seed world did not load");
        return false;
    }
    DateManager::SetDate(host::Date(2020, 10, 12));
    host::Random::InitState(7);
    return true;
}

// Every computer club lets its coach go and files its searches.
void VacateCoaches()
{
    for (const auto& club : World::Clubs()) {
        if (club.get() == World::MyClub()) continue;
        StaffController& staff = *club->_staffController;
        if (Staff* coach = staff.GetAllStaff()[static_cast<size_t>(StaffType::Coach)]; coach && coach->_staffID >= 0)
            staff.Fire(coach, false, false, false);
        staff.ProcessStaffActions(false);
    }
}

// Every search searches on this pass, afresh: each pass the same work, its bands unwidened by the
// passes before.
void RestartSearches()
{
    for (auto& list : StaffTransferMarket::SearchRequests)
        for (const auto& request : list) {
            request->_active = true;
            request->_stage = TransferStage::Searching;
            request->_searchDuration = 3;
            request->_totalDays = 0;
            request->_applicants.clear();
        }
}

void BM_StaffMarketProcessSearches(benchmark::State& state)
{
    std::string folder;
    if (!LoadWorld(state, folder)) return;
    VacateCoaches();
    for (auto _ : state) {
        state.PauseTiming();
        RestartSearches();
        state.ResumeTiming();
        StaffTransferMarket::ProcessSearches();
    }
    // The size of the work: searches, and the coaches a coach's search walks (the pool's and
    // those long enough in their jobs).
    size_t requests = 0;
    for (const auto& list : StaffTransferMarket::SearchRequests) requests += list.size();
    size_t coaches = 0;
    for (const auto& staff : World::StaffList())
        if (staff->_position == StaffType::Coach && (staff->_clubID == Club::FREE_AGENT || staff->GetTimeInJob() > 240))
            ++coaches;
    state.counters["requests"] = static_cast<double>(requests);
    state.counters["coach_pool"] = static_cast<double>(coaches);
    seedworldstore::Finish(folder);
}
BENCHMARK(BM_StaffMarketProcessSearches)->Unit(benchmark::kMillisecond);

void BM_StaffMarketProcessOffers(benchmark::State& state)
{
    std::string folder;
    if (!LoadWorld(state, folder)) return;
    VacateCoaches();
    int64_t offers = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RestartSearches();
        StaffTransferMarket::ProcessSearches();
        for (const auto& club : World::Clubs())
            if (club.get() != World::MyClub()) club->_staffController->ProcessStaffActions(false);
        offers += static_cast<int64_t>(StaffTransferMarket::ActiveOffers.size());
        state.ResumeTiming();
        StaffTransferMarket::ProcessOffers();
    }
    state.counters["offer_lists"] = benchmark::Counter(static_cast<double>(offers), benchmark::Counter::kAvgIterations);
    seedworldstore::Finish(folder);
}
BENCHMARK(BM_StaffMarketProcessOffers)->Unit(benchmark::kMillisecond);

void BM_StaffMarketGetPotentialStaffForRole(benchmark::State& state)
{
    std::string folder;
    if (!LoadWorld(state, folder)) return;
    Club& club = *World::Clubs().at(1);
    size_t found = 0;
    for (auto _ : state)
        found = StaffTransferMarket::GetPotentialStaffForRole(club, StaffType::Coach, false, true, false, false).size();
    state.counters["candidates"] = static_cast<double>(found);
    seedworldstore::Finish(folder);
}
BENCHMARK(BM_StaffMarketGetPotentialStaffForRole)->Unit(benchmark::kMicrosecond);

// The market's work of a June day: two search passes with every club's staff steps, then the
// answers; every coach's post is vacant again before each day.
void BM_StaffMarketJuneDay(benchmark::State& state)
{
    std::string folder;
    if (!LoadWorld(state, folder)) return;
    const host::Date day(2021, 6, 15);
    DateManager::SetDate(day);
    for (auto _ : state) {
        state.PauseTiming();
        VacateCoaches();
        RestartSearches();
        state.ResumeTiming();
        GameController::RunStaffMarket(day, World::MyClub());
    }
    seedworldstore::Finish(folder);
}
BENCHMARK(BM_StaffMarketJuneDay)->Unit(benchmark::kMillisecond);

// A year of the market from the first of July: each day its pass or answers, every club's staff
// steps and the daily upkeep. Coaches are let go once, at the start.
void BM_StaffMarketSeason(benchmark::State& state)
{
    std::string folder;
    if (!LoadWorld(state, folder)) return;
    const host::Date start(2020, 7, 1);
    int64_t hires = 0;
    const auto token = StaffController::StaffMoved.Subscribe([&hires](Staff*, Club*, Club* to, int32_t) {
        if (to) ++hires;
    });
    for (auto _ : state) {
        state.PauseTiming();
        DateManager::SetDate(start);
        VacateCoaches();
        state.ResumeTiming();
        for (int d = 0; d < 365; ++d) {
            const host::Date day = start.AddDays(d);
            DateManager::SetDate(day);
            GameController::RunStaffMarket(day, World::MyClub());
            for (const auto& club : World::Clubs()) club->_staffController->ProcessStaffActions(club.get() == World::MyClub());
            StaffTransferMarket::DailyUpdate();
        }
    }
    StaffController::StaffMoved.Unsubscribe(token);
    state.counters["hires"] = benchmark::Counter(static_cast<double>(hires), benchmark::Counter::kAvgIterations);
    seedworldstore::Finish(folder);
}
BENCHMARK(BM_StaffMarketSeason)->Unit(benchmark::kMillisecond)->Iterations(3);

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The file with every computer club's searches and an offer for many of them.
void BM_StaffMarketSaveLoad(benchmark::State& state)
{
    std::string folder;
    if (!LoadWorld(state, folder)) return;
    VacateCoaches();
    RestartSearches();
    StaffTransferMarket::ProcessSearches();
    for (const auto& club : World::Clubs())
        if (club.get() != World::MyClub()) club->_staffController->ProcessStaffActions(false);
    double saveSeconds = 0, loadSeconds = 0;
    for (auto _ : state) {
        const double start = ThreadSeconds();
        const std::string text = StaffTransferMarket::SaveText();
        const double saved = ThreadSeconds();
        // The clubs hand their searches back on a load.
        for (const auto& club : World::Clubs()) club->_staffController->ClearSearchRequests(false);
        const double cleared = ThreadSeconds();
        StaffTransferMarket::LoadText(text);
        loadSeconds += ThreadSeconds() - cleared;
        saveSeconds += saved - start;
    }
    state.counters["save_ms"] = benchmark::Counter(saveSeconds * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["load_ms"] = benchmark::Counter(loadSeconds * 1000.0, benchmark::Counter::kAvgIterations);
    seedworldstore::Finish(folder);
}
BENCHMARK(BM_StaffMarketSaveLoad)->Unit(benchmark::kMillisecond);

} // namespace
