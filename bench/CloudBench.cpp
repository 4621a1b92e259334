#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>

#include "host/core/App.h"
#include "host/core/FolderCloud.h"
#include "model/DataManager.h"
#include "services/FirebaseManager.h"
#include "services/LoadSaveGamePanel.h"
#include "SeedWorldStore.h"

namespace {

// Runs frames until done, timing each; false when it never came.
bool RunTimedFrames(const std::function<bool()>& done, double& slowestMs)
{
    // Bounded by time, not by frames: frames without work are far shorter than the worker's.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < giveUp) {
        if (done()) return true;
        const auto start = std::chrono::steady_clock::now();
        host::App::RunFrames(1);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        slowestMs = std::max(slowestMs, ms);
    }
    return done();
}

double MsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A seed-world slot copied up to the folder cloud at latency 0 and loaded back from it, with the
// frames running meanwhile: the time of each and the slowest frame of both.
void BM_CloudRoundTrip(benchmark::State& state)
{
    std::string folder;
    if (!seedworldstore::StartAtFirstClub(folder, host::Date(2020, 7, 1))) {
        state.SkipWithError("the seed world did not load");
        return;
    }
    DataManager& store = *DataManager::Instance;
    store.SaveGame();
    store.GlobalFilePath = DataManager::GetGlobalFilePath();
    FirebaseManager* manager = FirebaseManager::Instance;
    host::FolderCloud cloud(folder + "/cloud", folder, 0);
    host::CloudService::Install(&cloud);
    std::atomic<bool> signedIn = false;
    cloud.CreateUserWithEmail("bench@example.org", "bench-pass", [&](const auto& o) { signedIn = o.Done(); });
    cloud.WaitIdle();
    if (!manager || !signedIn) {
        state.SkipWithError("no cloud manager or account");
        host::CloudService::Install(nullptr);
        seedworldstore::Finish(folder);
        return;
    }
    double uploadMs = 0, downloadMs = 0, slowestMs = 0;
    int rounds = 0;
    bool failed = false;
    for (auto _ : state) {
        std::atomic<int> reported = 0;
        const auto uploadStart = std::chrono::steady_clock::now();
        manager->FireBaseUploadToCloud([&](const std::string&) { ++reported; }, [&](const std::string&) { ++reported; });
        failed |= !RunTimedFrames([&] { return reported.load() == 9; }, slowestMs);
        uploadMs += MsSince(uploadStart);

        const auto loadStart = std::chrono::steady_clock::now();
        store.ResetData(false, false);
        store.StartCoroutine(store.LoadData1(false, 0));
        failed |= !RunTimedFrames(
            [&] { return store.DataLoaded || LoadSaveGamePanelStatics::cloudLoadFailed.load(); }, slowestMs);
        failed |= !store.DataLoaded;
        downloadMs += MsSince(loadStart);
        ++rounds;
    }
    if (failed) state.SkipWithError("the round trip did not complete");
    state.counters["upload_ms"] = uploadMs / std::max(rounds, 1);
    state.counters["download_ms"] = downloadMs / std::max(rounds, 1);
    state.counters["slowest_ms"] = slowestMs;
    // The metadata written after each upload may still be under way in the cloud's folder.
    cloud.WaitIdle();
    host::CloudService::Install(nullptr);
    seedworldstore::Finish(folder);
}
BENCHMARK(BM_CloudRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
