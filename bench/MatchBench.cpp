#include <benchmark/benchmark.h>

#include "host/core/Log.h"
#include "tools/matchcensus/MatchCensus.h"

namespace {

constexpr int kMatchesPerRun = 500;

// Quick-simulated matches between two equal hand-built clubs, fitness and injuries on, without
// the census's event checks: the cost of one fixture of the day loop (selection, 900 tick bodies,
// the match end). The goal is at most 50 us of CPU a match.
void RunMatches(benchmark::State& state, bool statistical, bool recordMoments = false)
{
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    CensusOptions options;
    options.matches = kMatchesPerRun;
    options.statistical = statistical;
    options.watchEvents = false;
    options.recordMoments = recordMoments;
    double micros = 0.0;
    int moments = 0;
    for (auto _ : state) {
        const CensusFigures figures = RunMatchCensus(options);
        micros = figures.microsPerMatch;
        moments = figures.moments;
        state.SetIterationTime(micros * kMatchesPerRun / 1e6);
        ++options.seed;
    }
    state.counters["us_per_match"] = micros;
    state.counters["matches_per_s"] = micros > 0.0 ? 1e6 / micros : 0.0;
    state.counters["moments"] = moments;
}

void BM_QuickSimMatch(benchmark::State& state) { RunMatches(state, false); }
void BM_StatisticalResult(benchmark::State& state) { RunMatches(state, true); }
// As a watched match records its shots, goals and awards for the highlights: at most 5 % over
// the day loop's, which records none (its counter `moments` is 0).
void BM_QuickSimMatchRecorded(benchmark::State& state) { RunMatches(state, false, true); }

BENCHMARK(BM_QuickSimMatch)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuickSimMatchRecorded)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatisticalResult)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
