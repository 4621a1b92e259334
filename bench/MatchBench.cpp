#include <benchmark/benchmark.h>

#include "host/core/Log.h"
#include "tools/matchcensus/MatchCensus.h"

namespace {

constexpr int kMatchesPerRun = 500;

// Quick-simulated matches between two equal hand-built clubs, fitness and injuries on, without
// the census's event checks: the cost of one fixture of the day loop (selection, 900 tick bodies,
// the match end). The goal is at most 50 us of CPU a match.
void RunMatches(benchmark::State& state, bool statistical)
{
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    CensusOptions options;
    options.matches = kMatchesPerRun;
    options.statistical = statistical;
    options.watchEvents = false;
    double micros = 0.0;
    for (auto _ : state) {
        const CensusFigures figures = RunMatchCensus(options);
        micros = figures.microsPerMatch;
        state.SetIterationTime(micros * kMatchesPerRun / 1e6);
        ++options.seed;
    }
    state.counters["us_per_match"] = micros;
    state.counters["matches_per_s"] = micros > 0.0 ? 1e6 / micros : 0.0;
}

void BM_QuickSimMatch(benchmark::State& state) { RunMatches(state, false); }
void BM_StatisticalResult(benchmark::State& state) { RunMatches(state, true); }

BENCHMARK(BM_QuickSimMatch)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatisticalResult)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
