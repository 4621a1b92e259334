#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "SeedWorldStore.h"

#include "host/core/Random.h"
#include "markets/transfers/TransferMarket.h"
#include "messages/MailManager.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/TRVUser.h"
#include "model/World.h"

#include <string>

namespace {

// ---- The tactics, the transfer targets and the agent's players.

// The seed world on a date, the user at the first club with an agent; the queues emptied after
// each pass so that they do not grow.
bool LoadAdviceWorld(benchmark::State& state, std::string& folder, const host::Date& date)
{
    if (!seedworldstore::StartAtFirstClub(folder, date)) {
        state.SkipWithError("the seed world did not load");
        return false;
    }
    World::CurrentUser()->currentAgent = 0;
    host::Random::InitState(23);
    return true;
}

void EmptyAdviceQueues()
{
    MailManager::HardReset();
    TickerTapeList::ClearAllMessages();
    TransferMarket::ClearShortlistedPlayers();
}

void FinishAdviceWorld(const std::string& folder)
{
    World::SetMyClub(nullptr);
    seedworldstore::Finish(folder);
}

// A Monday: every club's first team is held against its coach's style.
void BM_PlayStylesAgainstCoach(benchmark::State& state)
{
    std::string folder;
    if (!LoadAdviceWorld(state, folder, host::Date(2021, 3, 1))) return;
    for (auto _ : state) {
        for (const auto& club : World::Clubs()) club->CheckPlayerPlayStylesAgainstCoach();
        state.PauseTiming();
        EmptyAdviceQueues();
        state.ResumeTiming();
    }
    FinishAdviceWorld(folder);
}

// 30 June: the manager's targets from the world's players.
void BM_TransferTargets(benchmark::State& state)
{
    std::string folder;
    if (!LoadAdviceWorld(state, folder, host::Date(2020, 6, 30))) return;
    Club& mine = *World::MyClub();
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = allocationcount::Count();
        mine.TransferWindowOpenCheckManagersThoughts();
        allocations += allocationcount::Count() - before;
        state.PauseTiming();
        EmptyAdviceQueues();
        state.ResumeTiming();
    }
    state.counters["allocations_per_run"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    FinishAdviceWorld(folder);
}

// The April month end: the agent's players with expiring contracts.
void BM_AgentRecommendations(benchmark::State& state)
{
    std::string folder;
    const host::Date today(2021, 4, 30);
    if (!LoadAdviceWorld(state, folder, today)) return;
    Club& mine = *World::MyClub();
    for (auto _ : state) {
        mine.CheckAgentRecommendations(today);
        state.PauseTiming();
        EmptyAdviceQueues();
        state.ResumeTiming();
    }
    FinishAdviceWorld(folder);
}

} // namespace

BENCHMARK(BM_PlayStylesAgainstCoach)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransferTargets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgentRecommendations)->Unit(benchmark::kMillisecond);
