/*
 * Times the automatic match selection of one seed squad, once for each of two selection
 * preferences; each benchmark loads its own world, picks the club before the timed loop and clears
 * the world afterwards.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "model/Club.h"
#include "model/World.h"
#include "simulation/SquadController.h"
#include "SeedWorldStore.h"

namespace {

// The seed club whose squad is nearest to thirty players.
Club* ClubOfAboutThirty()
{
    Club* chosen = nullptr;
    long distance = 0;
    for (const auto& club : World::Clubs()) {
        // The size is made signed before the subtraction, so 26 players give a distance of 4
        // instead of wrapping round.
        const long d = std::labs(static_cast<long>(club->_squad._allPlayers.size()) - 30);
        // The null test admits the first club whatever its distance; on a tie, say 28 and then 32
        // players, the earlier club stays.
        if (chosen == nullptr || d < distance) {
            chosen = club.get();
            distance = d;
        }
    }
    return chosen;
}

// One automatic selection of a seed squad, as each quick-simulated fixture runs it for both sides.
void BM_AutoSelectSquad(benchmark::State& state, SelectionPreference pref)
{
    std::string folder;
    if (!seedworldstore::StartFirstRun(folder)) {
        state.SkipWithError("the seed world did not load");
        return;
    }
    Club* club = ClubOfAboutThirty();
    if (club == nullptr) {
        state.SkipWithError("the seed world has no club");
        // The world is already loaded here, so this exit has to clear it too.
        seedworldstore::Finish(folder);
        return;
    }
    SquadController& squad = *club->_squadController;
    for (auto _ : state) {
        squad.AutoSelectSquad(pref);
        benchmark::DoNotOptimize(squad.GetMatchSquad()._activePlayers[0]);
    }
    // Read before Finish, which resets the store.
    state.counters["players"] = static_cast<double>(club->_squad._allPlayers.size());
    seedworldstore::Finish(folder);
}
BENCHMARK_CAPTURE(BM_AutoSelectSquad, Default, SelectionPreference::Default)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AutoSelectSquad, RaiseSharpness, SelectionPreference::RaiseSharpness)->Unit(benchmark::kMicrosecond);

} // namespace
