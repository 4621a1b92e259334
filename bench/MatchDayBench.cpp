#include "app/AppScreens.h"
#include "app/Script.h"
#include "app/ScriptedRun.h"
#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/core/Screen.h"
#include "host/sdl/SdlRenderBackend.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The seed world's first match day up to today's fixture; the frames from the line-ups button on
// are timed: the arrival (both sides picked, ~40 markers with faces), two drags, an automatic pick.
constexpr const char* kScript = R"(new-career
advance-to-match-day
click Advance Button
wait-for Prematch Panel
click Prematch Continue
wait-for Team Selection Panel
settle
click Selection Make Changes
drag Marker 11 -> Marker 3
drag Marker 3 -> Marker 11
click Selection Auto Pick
settle
)";

constexpr const char* kTimedFrom = "wait-for Prematch Panel";

std::string BenchFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/trv-match-day-bench";
}

void RunTeamSelectionFrames(benchmark::State& state, bool portrait)
{
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    const std::string folder = BenchFolder();
    host::Screen::SetOrientation(portrait ? host::ScreenOrientation::Portrait : host::ScreenOrientation::LandscapeLeft);
    const host::Vector2 reference = host::Screen::ReferenceResolution();
    host::SoftwareRenderBackend software(static_cast<int>(reference.x), static_cast<int>(reference.y));
    std::string error;
    const std::vector<Script::Step> steps = Script::Parse(kScript, "team-selection", ScriptedRun::Verbs(), error);
    std::vector<double> frameMs;
    for (auto _ : state) {
        host::Files::DeleteFolder(folder);
        host::Files::CreateFolder(folder);
        host::Files::SetDataFolder(folder);
        frameMs.clear();
        ScriptedRun run(steps, ScriptedRun::TheGame(&software, portrait), &software);
        bool timing = false;
        auto last = std::chrono::steady_clock::now();
        run.afterStep = [&](const Script::Step& step) {
            if (step.source == kTimedFrom) timing = true;
            last = std::chrono::steady_clock::now();
        };
        run.afterFrame = [&] {
            const auto now = std::chrono::steady_clock::now();
            if (timing) frameMs.push_back(std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
        };
        const bool done = run.Run() == ScriptedRun::Outcome::Done;
        AppScreens::EndGame();
        if (!done) {
            state.SkipWithError(run.Failure().c_str());
            break;
        }
    }
    double sum = 0;
    for (double ms : frameMs) sum += ms;
    state.counters["frames"] = static_cast<double>(frameMs.size());
    state.counters["mean_ms"] = frameMs.empty() ? 0 : sum / static_cast<double>(frameMs.size());
    state.counters["slowest_ms"] = frameMs.empty() ? 0 : *std::max_element(frameMs.begin(), frameMs.end());
    host::Files::DeleteFolder(folder);
}

void BM_TeamSelectionFramesLandscape(benchmark::State& state) { RunTeamSelectionFrames(state, false); }
void BM_TeamSelectionFramesPortrait(benchmark::State& state) { RunTeamSelectionFrames(state, true); }

} // namespace

BENCHMARK(BM_TeamSelectionFramesLandscape)->Name("BM_TeamSelectionFrames/Landscape")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeamSelectionFramesPortrait)->Name("BM_TeamSelectionFrames/Portrait")->Iterations(1)->Unit(benchmark::kMillisecond);
