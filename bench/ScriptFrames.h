#pragma once

#include "app/AppScreens.h"
#include "app/Script.h"
#include "app/ScriptedRun.h"
#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/core/Screen.h"
#include "host/sdl/SdlRenderBackend.h"
#include "host/ui/UiSystem.h"
#include "model/SaveRun.h"
#include "ui/hub/CalendarDisplay.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A script of the game played as the walk tests play it, its frames timed from the step
// `startAfter` on, drawn by the software renderer at the layout's reference size; each run on a
// fresh data folder named `folderName` under the temporary folder.
namespace scriptframes {

inline std::string BenchFolder(const std::string& folderName)
{
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/" + folderName;
}

// A new career started once per iteration on a fresh data folder named `folderName`, drawn by the
// software renderer at the layout's reference size, `afterStep` called after each of its steps.
// After every run `missing` may name what it failed to time. False, with the state skipped, when a
// run failed or timed nothing.
inline bool PlayNewCareers(benchmark::State& state, const std::string& folderName, bool landscape,
                           const std::function<void(const Script::Step&)>& afterStep, const std::function<const char*()>& missing)
{
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    std::string error;
    const std::vector<Script::Step> steps = Script::Parse("new-career\n", folderName, ScriptedRun::Verbs(), error);
    host::Screen::SetOrientation(landscape ? host::ScreenOrientation::LandscapeLeft : host::ScreenOrientation::Portrait);
    const host::Vector2 reference = host::Screen::ReferenceResolution();
    host::SoftwareRenderBackend software(static_cast<int>(reference.x), static_cast<int>(reference.y));
    for (auto _ : state) {
        const std::string folder = BenchFolder(folderName);
        host::Files::DeleteFolder(folder);
        host::Files::CreateFolder(folder);
        host::Files::SetDataFolder(folder);
        ScriptedRun run(steps, ScriptedRun::TheGame(&software, !landscape), &software);
        run.afterStep = afterStep;
        const ScriptedRun::Outcome outcome = run.Run();
        AppScreens::EndGame();
        host::UiSystem::Reset();
        host::Screen::Reset();
        CalendarDisplay::ClearActive();
        host::Files::DeleteFolder(folder);
        const char* why = outcome != ScriptedRun::Outcome::Done ? run.Failure().c_str() : missing();
        if (why) {
            state.SkipWithError(why);
            return false;
        }
    }
    return true;
}

// A frame is the game's own step, from its start to its end: the script's search for the part
// it touches before it (a walk over every object, which no device makes) is left out, and
// reported apart with the frame after it as `slowest_with_script_ms`. A frame that loads a scene
// is counted without the load (destroying the old scene's objects, building the new one): the
// load is reported apart, as `scene_load_ms`, the slowest of them. So is a save's wait for its
// disk, which only the simulated clock makes (on the wall's clock a busy disk is left for the next
// frame): `disk_wait_ms`, the longest a frame waited.
// `between` runs after each step, before the clock starts again (what a device would have done
// between two sessions). After the last step the frames go on, timed, while `holdWhile` (asked
// before each) holds: a screen watched, or driven a frame at a time, with no step of its own.
inline void Run(benchmark::State& state, const char* script, const std::string& folderName, const std::string& startAfter,
                bool landscape, const std::function<void(const Script::Step&)>& between = {},
                const std::function<bool()>& holdWhile = {})
{
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    std::string error;
    const std::vector<Script::Step> steps = Script::Parse(script, folderName, ScriptedRun::Verbs(), error);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    host::Screen::SetOrientation(landscape ? host::ScreenOrientation::LandscapeLeft : host::ScreenOrientation::Portrait);
    const host::Vector2 reference = host::Screen::ReferenceResolution();
    host::SoftwareRenderBackend software(static_cast<int>(reference.x), static_cast<int>(reference.y));
    std::vector<double> frameMs;
    double slowestLoadMs = 0;
    double slowestWithScriptMs = 0;
    double slowestDiskWaitMs = 0;
    // The step whose frame was the slowest, named in the benchmark's label.
    std::string slowestStep;
    for (auto _ : state) {
        const std::string folder = BenchFolder(folderName);
        host::Files::DeleteFolder(folder);
        host::Files::CreateFolder(folder);
        host::Files::SetDataFolder(folder);
        frameMs.clear();
        double slowest = 0;
        size_t stepsDone = 0;
        bool timing = false;
        auto last = std::chrono::steady_clock::now();
        auto frameStart = last;
        double waitedAtStart = 0;
        // When this frame's scene load ended, if it had one.
        std::optional<std::chrono::steady_clock::time_point> loadedAt;
        const auto loadEnded = [&loadedAt, &waitedAtStart](const host::Scene&) {
            loadedAt = std::chrono::steady_clock::now();
            // A wait during the load is the load's.
            waitedAtStart = SaveDisk::SecondsWaited();
        };
        std::optional<uint64_t> watching;
        ScriptedRun run(steps, ScriptedRun::TheGame(&software, !landscape), &software);
        // A step's own work (a new career, a load) is no frame: the clock starts again after each.
        run.afterStep = [&](const Script::Step& step) {
            if (between) between(step);
            if (step.source == startAfter) timing = true;
            // Subscribed again after each step: starting a game (a new career, a load) forgets
            // every handler.
            if (watching) host::SceneManager::sceneLoaded.Unsubscribe(*watching);
            watching = host::SceneManager::sceneLoaded.Subscribe(loadEnded);
            ++stepsDone;
            last = std::chrono::steady_clock::now();
            if (stepsDone == steps.size() && holdWhile)
                while (holdWhile()) run.Frame();
        };
        // The run's own searches of the screens between frames are no part of a frame.
        run.beforeFrame = [&] {
            frameStart = std::chrono::steady_clock::now();
            waitedAtStart = SaveDisk::SecondsWaited();
        };
        run.afterFrame = [&] {
            const auto now = std::chrono::steady_clock::now();
            const auto ms = [](auto span) { return std::chrono::duration<double, std::milli>(span).count(); };
            double scriptMs = ms(frameStart - last);
            if (timing && loadedAt) {
                slowestLoadMs = std::max(slowestLoadMs, ms(*loadedAt - frameStart));
                frameStart = *loadedAt;
                scriptMs = 0;
            }
            loadedAt.reset();
            if (timing) {
                const double diskWaitMs = (SaveDisk::SecondsWaited() - waitedAtStart) * 1e3;
                slowestDiskWaitMs = std::max(slowestDiskWaitMs, diskWaitMs);
                frameMs.push_back(ms(now - frameStart) - diskWaitMs);
                slowestWithScriptMs = std::max(slowestWithScriptMs, scriptMs + frameMs.back());
                if (frameMs.back() > slowest) {
                    slowest = frameMs.back();
                    slowestStep = stepsDone < steps.size() ? steps[stepsDone].source : "the held frames";
                }
            }
            last = now;
        };
        const ScriptedRun::Outcome outcome = run.Run();
        if (watching) host::SceneManager::sceneLoaded.Unsubscribe(*watching);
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
    state.counters["scene_load_ms"] = slowestLoadMs;
    state.counters["disk_wait_ms"] = slowestDiskWaitMs;
    state.counters["slowest_with_script_ms"] = slowestWithScriptMs;
    state.SetLabel("slowest in: " + slowestStep);
}

} // namespace scriptframes
