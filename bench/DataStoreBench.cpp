#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <string>

#include "app/StandInScenes.h"
#include "host/core/App.h"
#include "host/core/Files.h"
#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/core/Prefs.h"
#include "host/core/SceneManager.h"
#include "model/DataManager.h"
#include "model/SceneID.h"
#include "model/SaveRun.h"
#include "model/SlotManifest.h"
#include "SeedWorldStore.h"

namespace {

using seedworldstore::Finish;

double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}
using seedworldstore::StartFirstRun;

// One save of the whole seed world into the next slot.
void BM_SaveWholeWorld(benchmark::State& state)
{
    std::string folder;
    if (!StartFirstRun(folder)) {
        state.SkipWithError("the seed world did not load");
        return;
    }
    for (auto _ : state) DataManager::Instance->SaveGame();
    Finish(folder);
}
BENCHMARK(BM_SaveWholeWorld)->Unit(benchmark::kMillisecond);

// Where a save's time goes: the same save step by step, as a save over frames runs it (each step
// waiting for the disk work of the one before, on its thread). Reports
// each stage's time per save (a part's slices, its write and its read-back together), each stage's
// longest step on the thread's own time (without its waits for the disk) and the longest step of all.
void BM_SaveSteps(benchmark::State& state)
{
    std::string folder;
    if (!StartFirstRun(folder)) {
        state.SkipWithError("the seed world did not load");
        return;
    }
    std::map<std::string, double, std::less<>> stageMs;
    std::map<std::string, double, std::less<>> stageLongestMs;
    double longestMs = 0;
    std::string longestStage;
    int steps = 0;
    for (auto _ : state) {
        SaveRun run(*DataManager::Instance, true);
        steps = 0;
        while (!run.Done()) {
            const std::string stage(run.StageName());
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = ThreadCpuMs();
            run.Step(true);
            const double cpuMs = ThreadCpuMs() - cpuStart;
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            stageMs[stage] += ms;
            stageLongestMs[stage] = std::max(stageLongestMs[stage], cpuMs);
            ++steps;
            if (ms > longestMs) {
                longestMs = ms;
                longestStage = stage;
            }
        }
    }
    for (const auto& [stage, ms] : stageMs) {
        state.counters[stage + "_ms"] = ms / static_cast<double>(state.iterations());
        state.counters[stage + "_cpu_step_ms"] = stageLongestMs[stage];
    }
    state.counters["steps"] = steps;
    state.counters["longest_step_ms"] = longestMs;
    state.SetLabel("longest step: " + longestStage);
    Finish(folder);
}
BENCHMARK(BM_SaveSteps)->Unit(benchmark::kMillisecond);

// The step-by-step load of a saved career of the whole seed world, frame by frame to its end.
void BM_LoadSavedCareer(benchmark::State& state)
{
    std::string folder;
    if (!StartFirstRun(folder)) {
        state.SkipWithError("the seed world did not load");
        return;
    }
    DataManager::Instance->SaveGame();
    for (auto _ : state) {
        DataManager& store = *DataManager::Instance;
        store.ResetData(false, false);
        store.DataLoaded = false;
        store.LoadGame(true, DataManager::GetSaveVersion(-1));
        if (!host::App::RunUntil([&store] { return store.DataLoaded; }, 2000)) state.SkipWithError("the load did not end");
    }
    Finish(folder);
}
BENCHMARK(BM_LoadSavedCareer)->Unit(benchmark::kMillisecond);

// The check a load makes first: every file of a saved slot against the slot's manifest.
void BM_CheckSavedSlot(benchmark::State& state)
{
    std::string folder;
    if (!StartFirstRun(folder)) {
        state.SkipWithError("the seed world did not load");
        return;
    }
    DataManager& store = *DataManager::Instance;
    store.SaveGame();
    const std::string slot = DataManager::GetGlobalFilePath();
    const std::optional<SlotManifest> manifest = SlotManifest::Read(slot);
    if (!manifest) {
        state.SkipWithError("the save wrote no manifest");
        Finish(folder);
        return;
    }
    uint64_t bytes = 0;
    for (const SlotManifest::Entry& file : manifest->files) bytes += file.size;
    for (auto _ : state) benchmark::DoNotOptimize(store.CheckSlot(slot, DataManager::SAVE_VERSION));
    state.counters["files"] = static_cast<double>(manifest->files.size());
    state.counters["slotMB"] = static_cast<double>(bytes) / 1e6;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    Finish(folder);
}
BENCHMARK(BM_CheckSavedSlot)->Unit(benchmark::kMillisecond);

} // namespace
