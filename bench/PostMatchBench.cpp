// The club's reactions to one of the user's matches, the choice of the question before the next
// and the manager's statement after it, on the seed world with forty played league fixtures of
// the user's club.
#include <benchmark/benchmark.h>

#include "SeedWorldStore.h"

#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "host/core/Random.h"
#include "media/MatchDayPrePressConference.h"
#include "media/PMPressConference.h"
#include "model/MatchStats.h"
#include "messages/Newspaper.h"
#include "messages/ShownPopUps.h"
#include "messages/TickerTapeList.h"
#include "model/ScreenRequests.h"

#include <memory>
#include <string>

namespace {

constexpr int kPlayed = 40;

struct Sink : ScreenRequestServer {
    void Serve(const ScreenRequestVariant&) override {}
};

// The user's club with forty played fixtures against the world's other clubs, the last today.
class PostMatchWorld {
public:
    PostMatchWorld()
    {
        ok = seedworldstore::StartAtFirstClub(folder, host::Date(2021, 3, 20));
        if (!ok) return;
        ScreenRequests::SetServer(&sink);
        ShownPopUps::tickerTapeShowingMsg = true;
        host::Random::InitState(7);
        mine = World::MyClub();
        const auto& clubs = World::Clubs();
        for (int i = 0; i < kPlayed; ++i) {
            Club* other = clubs[static_cast<size_t>(1 + i % (static_cast<int>(clubs.size()) - 1))].get();
            auto f = std::make_unique<Fixture>();
            f->_compID = "E_1";
            f->_fixtureType = FixtureType::League;
            f->_gameID = 900000 + i;
            f->_homeTeam = i % 2 ? mine : other;
            f->_awayTeam = i % 2 ? other : mine;
            f->_homeTeamID = f->_homeTeam->_clubID;
            f->_awayTeamID = f->_awayTeam->_clubID;
            f->_played = true;
            f->_homeScore = static_cast<uint8_t>(i % 3);
            f->_awayScore = static_cast<uint8_t>(i % 2);
            f->_matchDate = DateManager::gameDate.AddDays(-7 * (kPlayed - 1 - i));
            today = f.get();
            FixtureManager::AddFixture(std::move(f), false);
        }
    }
    ~PostMatchWorld()
    {
        ScreenRequests::SetServer(nullptr);
        seedworldstore::Finish(folder);
    }
    static void EmptyQueues()
    {
        TickerTapeList::ClearAllMessages();
        Newspaper::ClearNewspaperHeadlines();
    }

    bool ok = false;
    std::string folder;
    Sink sink;
    Club* mine = nullptr;
    Fixture* today = nullptr;
};

void BM_PostMatchMessages(benchmark::State& state)
{
    PostMatchWorld world;
    if (!world.ok) {
        state.SkipWithError("the seed world did not load");
        return;
    }
    for (auto _ : state) {
        world.mine->CheckForPostMatchMessages(world.today, 0, 90, 0);
        state.PauseTiming();
        PostMatchWorld::EmptyQueues();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PostMatchMessages)->Unit(benchmark::kMicrosecond);

void BM_PressQuestion(benchmark::State& state)
{
    PostMatchWorld world;
    if (!world.ok) {
        state.SkipWithError("the seed world did not load");
        return;
    }
    MatchDayPrePressConference conference;
    for (auto _ : state) benchmark::DoNotOptimize(conference.ShowPressConference(world.today));
}
BENCHMARK(BM_PressQuestion)->Unit(benchmark::kMicrosecond);

// The home manager's statement on today's match, with the two sides' statistics.
void BM_PostMatchStatement(benchmark::State& state)
{
    PostMatchWorld world;
    if (!world.ok) {
        state.SkipWithError("the seed world did not load");
        return;
    }
    MatchStats home;
    home._goals = world.today->_homeScore;
    home._shotsOnTarget = 6;
    home._shotsOffTarget = 5;
    home._possession = 55.0f;
    MatchStats away;
    away._goals = world.today->_awayScore;
    away._shotsOnTarget = 3;
    away._shotsOffTarget = 4;
    away._possession = 45.0f;
    world.today->SetMatchStats(&home, &away);
    for (auto _ : state) {
        benchmark::DoNotOptimize(PMPressConference::Build(*world.today, true));
        state.PauseTiming();
        PostMatchWorld::EmptyQueues();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PostMatchStatement)->Unit(benchmark::kMicrosecond);

} // namespace
