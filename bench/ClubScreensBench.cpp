#include "app/AppScreens.h"
#include "app/Script.h"
#include "app/ScriptedRun.h"
#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/core/Screen.h"
#include "host/sdl/SdlRenderBackend.h"
#include "host/ui/UiSystem.h"
#include "ui/hub/CalendarDisplay.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A new career's club screens opened in turn from the hub, the budgets moved both ways.
constexpr const char* kClubScreens = R"(new-career
open Finances
click Finances Breakdown Button
click Breakdown Back
click Finances Budgets Button
click Budget To Wages
click Budget To Funds
click Budget To Funds
click Budget To Wages
click Budgets Back
click Finances Investments Button
click Investments Back
click Finances Back
wait-for Home Screen
)";

std::string BenchFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/trv-club-screens-bench";
}

// Every frame from the hub's first after the new career to the script's end, drawn by the software
// renderer at the layout's reference size.
void RunClubScreenFrames(benchmark::State& state, bool landscape)
{
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    std::string error;
    const std::vector<Script::Step> steps = Script::Parse(kClubScreens, "club-screens", ScriptedRun::Verbs(), error);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    host::Screen::SetOrientation(landscape ? host::ScreenOrientation::LandscapeLeft : host::ScreenOrientation::Portrait);
    const host::Vector2 reference = host::Screen::ReferenceResolution();
    host::SoftwareRenderBackend software(static_cast<int>(reference.x), static_cast<int>(reference.y));
    std::vector<double> frameMs;
    for (auto _ : state) {
        const std::string folder = BenchFolder();
        host::Files::DeleteFolder(folder);
        host::Files::CreateFolder(folder);
        host::Files::SetDataFolder(folder);
        frameMs.clear();
        bool timing = false;
        auto last = std::chrono::steady_clock::now();
        ScriptedRun run(steps, ScriptedRun::TheGame(&software, !landscape), &software);
        run.afterStep = [&](const Script::Step& step) {
            if (step.source != "new-career") return;
            timing = true;
            last = std::chrono::steady_clock::now();
        };
        run.afterFrame = [&] {
            const auto now = std::chrono::steady_clock::now();
            if (timing) frameMs.push_back(std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
        };
        const ScriptedRun::Outcome outcome = run.Run();
        AppScreens::EndGame();
        host::UiSystem::Reset();
        host::Screen::Reset();
        CalendarDisplay::ClearActive();
        host::Files::DeleteFolder(folder);
        if (outcome != ScriptedRun::Outcome::Done) {
            state.SkipWithError(run.Failure().c_str());
            return;
        }
    }
    double sum = 0;
    for (double ms : frameMs) sum += ms;
    state.counters["frames"] = static_cast<double>(frameMs.size());
    state.counters["mean_ms"] = frameMs.empty() ? 0 : sum / static_cast<double>(frameMs.size());
    state.counters["slowest_ms"] = frameMs.empty() ? 0 : *std::max_element(frameMs.begin(), frameMs.end());
}

void BM_ClubScreenFramesLandscape(benchmark::State& state) { RunClubScreenFrames(state, true); }
void BM_ClubScreenFramesPortrait(benchmark::State& state) { RunClubScreenFrames(state, false); }

} // namespace

BENCHMARK(BM_ClubScreenFramesLandscape)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClubScreenFramesPortrait)->Iterations(1)->Unit(benchmark::kMillisecond);
