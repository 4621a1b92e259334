#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/StandInScenes.h"
#include "competitions/CompetitionsService.h"
#include "host/core/App.h"
#include "host/core/Files.h"
#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/core/Prefs.h"
#include "host/core/SceneManager.h"
#include "model/DataManager.h"
#include "model/SceneID.h"
#include "model/SlotManifest.h"
#include "SeedWorldStore.h"

namespace {

using seedworldstore::Finish;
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
