#include "app/AppScreens.h"
#include "app/Script.h"
#include "app/ScriptedRun.h"
#include "host/core/App.h"
#include "host/core/Files.h"
#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/core/Screen.h"
#include "host/sdl/RenderBackend.h"
#include "host/sdl/SdlRenderBackend.h"
#include "screens/matchday/PMLeagueTable_Panel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The seed world's first match day up to the kick-off of the user's match. Mails of the morning
// may come first: the days go on with their default answers to the match.
constexpr const char* kToKickOff = R"(new-career
advance-to-match-day
advance-until Prematch Panel 2
wait-for Prematch Panel
click Prematch Continue
wait-for Team Selection Panel
click Selection Pop Confirm
wait-for Live Match Panel
)";

// Watched at the fastest speed to the whistle, with every panel, the commentary and the rows;
// then the result and the post-match scene.
constexpr const char* kWatched = R"(choose Live Speed Dropdown = Speed: Ultra
until-log Full time: click-if Half Time Resume
click Live Skip
wait-for End Match Panel
click End Match Continue
wait-for PM Continue
)";

// Skipped at kick-off: the skip frame plays the match to its end with every handler subscribed.
constexpr const char* kSkipped = R"(click Live Skip
wait-log Full time:
click Live Skip
wait-for End Match Panel
)";

// Both strings are compared with a step's source text, so they must stay identical to lines of the
// scripts above. A mismatch raises no error here; it only changes what is sampled.
constexpr const char* kTimedFrom = "choose Live Speed Dropdown = Speed: Ultra";
constexpr const char* kTimedUntil = "click Live Skip";

std::string BenchFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/trv-live-match-bench";
}

// Takes the samples by value, so sorting them leaves the caller's list alone. With no samples the
// three times are 0.
void Report(benchmark::State& state, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double each : ms) sum += each;
    state.counters["frames"] = static_cast<double>(ms.size());
    state.counters["mean_ms"] = ms.empty() ? 0 : sum / static_cast<double>(ms.size());
    // Integer index into the ascending list: 200 samples give index 198, the second largest, while
    // 100 samples or fewer give the last one, so p99 then equals the slowest.
    state.counters["p99_ms"] = ms.empty() ? 0 : ms[ms.size() * 99 / 100];
    state.counters["slowest_ms"] = ms.empty() ? 0 : ms.back();
}

double StepMs()
{
    const auto start = std::chrono::steady_clock::now();
    host::App::Step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// What a run measures: the frames between two steps of the script, or the table's rotation.
enum class Measure { WatchedFrames, SkipFrame, Rotation };

void RunLive(benchmark::State& state, bool portrait, bool drawn, Measure measure)
{
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    const std::string folder = BenchFolder();
    host::Screen::SetOrientation(portrait ? host::ScreenOrientation::Portrait : host::ScreenOrientation::LandscapeLeft);
    const host::Vector2 reference = host::Screen::ReferenceResolution();
    host::SoftwareRenderBackend software(static_cast<int>(reference.x), static_cast<int>(reference.y));
    host::NullRenderBackend none(reference);
    host::RenderBackend* backend = drawn ? static_cast<host::RenderBackend*>(&software) : &none;
    std::string error;
    const std::string script = std::string(kToKickOff) + (measure == Measure::SkipFrame ? kSkipped : kWatched);
    const std::vector<Script::Step> steps = Script::Parse(script, "live-match", ScriptedRun::Verbs(), error);
    std::vector<double> frameMs;
    for (auto _ : state) {
        host::Files::DeleteFolder(folder);
        host::Files::CreateFolder(folder);
        host::Files::SetDataFolder(folder);
        // Seeded as the walks are, so a run repeats whichever benchmarks ran before it.
        host::Random::InitState(12345);
        frameMs.clear();
        ScriptedRun run(steps, ScriptedRun::TheGame(backend, portrait), backend);
        bool timing = false;
        auto last = std::chrono::steady_clock::now();
        run.afterStep = [&](const Script::Step& step) {
            if (measure == Measure::WatchedFrames && step.source == kTimedFrom) timing = true;
            if (measure == Measure::WatchedFrames && step.source == kTimedUntil) timing = false;
            // The skip is played by the press itself or by the first frame after it.
            if (measure == Measure::SkipFrame && step.source == kTimedUntil) {
                frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - last).count());
                timing = true;
            }
            last = std::chrono::steady_clock::now();
        };
        run.afterFrame = [&] {
            const auto now = std::chrono::steady_clock::now();
            if (timing) frameMs.push_back(std::chrono::duration<double, std::milli>(now - last).count());
            if (measure == Measure::SkipFrame) timing = false;
            last = now;
        };
        const bool done = run.Run() == ScriptedRun::Outcome::Done;
        if (done && measure == Measure::Rotation) {
            host::GameObject* tables = host::GameObject::Find("PM Tables");
            auto* panel = tables ? tables->GetComponent<PMLeagueTable_Panel>() : nullptr;
            for (int step = 0; panel && step < 40; ++step) {
                panel->GetNextLeague();
                frameMs.push_back(StepMs());
            }
        }
        AppScreens::EndGame();
        if (!done) {
            state.SkipWithError(run.Failure().c_str());
            break;
        }
    }
    Report(state, frameMs);
    host::Files::DeleteFolder(folder);
}

void BM_LiveMatchFramesLandscape(benchmark::State& state) { RunLive(state, false, true, Measure::WatchedFrames); }
void BM_LiveMatchFramesPortrait(benchmark::State& state) { RunLive(state, true, true, Measure::WatchedFrames); }
// Same script and timed span as the landscape run but on the null backend, so the difference
// between the two is the cost of drawing.
void BM_LiveMatchTicksUndrawn(benchmark::State& state) { RunLive(state, false, false, Measure::WatchedFrames); }
void BM_LiveMatchSkipFrame(benchmark::State& state) { RunLive(state, false, true, Measure::SkipFrame); }
void BM_PostMatchTableRotation(benchmark::State& state) { RunLive(state, false, true, Measure::Rotation); }

} // namespace

BENCHMARK(BM_LiveMatchFramesLandscape)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveMatchFramesPortrait)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveMatchTicksUndrawn)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveMatchSkipFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostMatchTableRotation)->Iterations(1)->Unit(benchmark::kMillisecond);
