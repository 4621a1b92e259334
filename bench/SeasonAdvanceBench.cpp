#include <benchmark/benchmark.h>

#include "host/core/Files.h"
#include "host/core/Log.h"
#include "tools/seasonrunner/HeadlessRunner.h"

#include <cstdlib>
#include <string>

namespace {

// One whole season of the seed world from a new career, advanced headless as fast as the machine
// allows; the figures per game day and per season are the loop's own time.
void BM_SeasonAdvance(benchmark::State& state)
{
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    const char* tmp = std::getenv("TMPDIR");
    HeadlessRunner::Options options;
    options.dataFolder = std::string(tmp && *tmp ? tmp : "/tmp") + "/trv-season-bench";
    options.fresh = true;
    options.seasons = 1;
    HeadlessRunner::Figures figures;
    for (auto _ : state) {
        figures = HeadlessRunner(options).Run();
        if (figures.failed) {
            state.SkipWithError(figures.failure.c_str());
            break;
        }
        state.SetIterationTime(figures.advanceSeconds);
    }
    state.counters["days"] = static_cast<double>(figures.daysAdvanced);
    state.counters["fixtures"] = static_cast<double>(figures.fixturesPlayed);
    state.counters["ms_per_day"] = figures.SecondsPerDay() * 1000.0;
    state.counters["s_per_season"] = figures.advanceSeconds;
    state.counters["slowest_day_ms"] = figures.slowestDaySeconds * 1000.0;
    state.counters["peak_memory_MB"] = static_cast<double>(figures.peakMemoryKB) / 1024.0;
    host::Files::DeleteFolder(options.dataFolder);
}

BENCHMARK(BM_SeasonAdvance)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
