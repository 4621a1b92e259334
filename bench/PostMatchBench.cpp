// The club's reactions to one of the user's matches, the choice of the question before the next
// and the manager's statement after it, on the seed world with forty played league fixtures of
// the user's club.
#include <benchmark/benchmark.h>

#include "ScriptFrames.h"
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

#include <cstdint>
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

// A new career's first league match as a user plays it: the reporter's question before it, the
// match at the fastest speed, the results scene (its save and the hub's load) and both managers'
// statements.
constexpr const char* kMatchDay = R"(new-career
advance-days 50
advance-to-match-day
advance-until Prematch Panel 2
wait-for Prematch Panel
click Prematch Continue
wait-for Team Selection Panel
settle
click Selection Pop Confirm
wait-for Todays Fixtures Panel
settle
click Todays Continue
wait-for Squad Preview Panel
settle
click Preview Begin Match
wait-for Press Neutral
click Press Neutral
wait-for Live Match Panel
)";

constexpr const char* kAfterTheMatch = R"(settle
choose Live Speed Dropdown = Speed: Ultra
wait-for Half Time Panel
settle
click Half Time Resume
until-log Full time: click-if Half Time Resume
click Live Skip
wait-for End Match Panel
settle
click End Match Continue
wait-for PM Continue
click PM Continue
wait-for Press Continue
click Press Continue
wait-for Press Continue
click Press Continue
wait-for Home Screen
)";

// The same run each time; the reporter always has a question before this match. (The timed runs
// log errors only, so the script waits for screens rather than log lines.)
constexpr uint64_t kSeed = 12345;

void AskBeforeTheMatch(const Script::Step& step)
{
    if (step.source == "click Todays Continue") MatchDayPrePressConference::SetPendingPreMatchQuestion(PreConferenceType::General2, 0);
}

// The reporter's question from the preview's button to the live match. Argument 0 landscape, 1 portrait.
void BM_PreMatchPressFrames(benchmark::State& state)
{
    host::Random::InitState(kSeed);
    scriptframes::Run(state, kMatchDay, "trv-pre-match-press-bench", "click Preview Begin Match", state.range(0) != 1, AskBeforeTheMatch);
}

// The post-match scene from the final whistle's continue to the hub.
void BM_PostMatchSceneFrames(benchmark::State& state)
{
    const std::string script = std::string(kMatchDay) + kAfterTheMatch;
    host::Random::InitState(kSeed);
    scriptframes::Run(state, script.c_str(), "trv-post-match-scene-bench", "click End Match Continue", state.range(0) != 1,
                      AskBeforeTheMatch);
}

} // namespace

BENCHMARK(BM_PreMatchPressFrames)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostMatchSceneFrames)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
