// The club's advisory rounds on the seed world at the user's club (the world's first): the daily
// round over a season's dates, the fortnightly feedback on its odd-week Mondays and the month ends
// from September to April; the tactics, the transfer targets and the agent's players.
#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "SeedWorldStore.h"

#include "host/core/Random.h"
#include "markets/transfers/TransferMarket.h"
#include "messages/MailManager.h"
#include "messages/Newspaper.h"
#include "messages/ShownPopUps.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/ScreenRequests.h"
#include "model/TRVUser.h"
#include "model/World.h"

#include <functional>
#include <string>
#include <vector>

namespace {

struct Sink : ScreenRequestServer {
    void Serve(const ScreenRequestVariant&) override {}
};

class ClubMessagesWorld {
public:
    ClubMessagesWorld()
    {
        ok = seedworldstore::StartAtFirstClub(folder, host::Date(2020, 6, 7));
        if (!ok) return;
        ScreenRequests::SetServer(&sink);
        ShownPopUps::tickerTapeShowingMsg = true;
        host::Random::InitState(7);
        mine = World::MyClub();
    }
    ~ClubMessagesWorld()
    {
        // Left set, the next benchmark's game would hold back every conversation.
        ShownPopUps::tickerTapeShowingMsg = false;
        ScreenRequests::SetServer(nullptr);
        seedworldstore::Finish(folder);
    }
    static void EmptyQueues()
    {
        TickerTapeList::ClearAllMessages();
        Newspaper::ClearNewspaperHeadlines();
        MailManager::HardReset();
    }

    bool ok = false;
    std::string folder;
    Sink sink;
    Club* mine = nullptr;
};

// Runs `round` once per date, in turn, the date set and the queues emptied outside the timing.
void OverDates(benchmark::State& state, const std::vector<host::Date>& dates, const std::function<void(Club&)>& round)
{
    ClubMessagesWorld world;
    if (!world.ok) {
        state.SkipWithError("the seed world did not load");
        return;
    }
    size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ClubMessagesWorld::EmptyQueues();
        DateManager::SetDate(dates[next]);
        next = (next + 1) % dates.size();
        state.ResumeTiming();
        round(*world.mine);
    }
}

std::vector<host::Date> SeasonDays()
{
    std::vector<host::Date> dates;
    for (int d = 0; d < 365; ++d) dates.push_back(host::Date(2020, 6, 7).AddDays(d));
    return dates;
}

void BM_DailyClubMessage(benchmark::State& state)
{
    OverDates(state, SeasonDays(), [](Club& club) { club.CheckDailyMessage(); });
}
BENCHMARK(BM_DailyClubMessage)->Unit(benchmark::kMicrosecond);

void BM_BiWeeklyFeedback(benchmark::State& state)
{
    std::vector<host::Date> mondays;
    // 8 June 2020 is the Monday of week 0: every other Monday from the next one.
    for (int week = 1; week < 52; week += 2) mondays.push_back(host::Date(2020, 6, 8).AddDays(7 * week));
    OverDates(state, mondays, [](Club& club) { club.CheckForBiWeeklyFeedbackMessages(false); });
}
BENCHMARK(BM_BiWeeklyFeedback)->Unit(benchmark::kMicrosecond);

void BM_MonthlyMessages(benchmark::State& state)
{
    std::vector<host::Date> monthEnds;
    for (int m = 0; m < 8; ++m) {
        const host::Date first = host::Date(2020, 9, 1).AddMonths(m);
        monthEnds.push_back(host::Date(first.Year(), first.Month(), host::Date::DaysInMonth(first.Year(), first.Month())));
    }
    OverDates(state, monthEnds, [](Club& club) { club.CheckForMonthlyMessages(); });
}
BENCHMARK(BM_MonthlyMessages)->Unit(benchmark::kMicrosecond);

} // namespace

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
