/*
 * Measures the highlight scene at two scales: the quad batch alone, and whole replays drawn by the
 * software renderer. The replay run resets the host, installs its own backend and screen size,
 * then drives the scene by hand, clip after clip. Each replay frame gives two times from one
 * start, the scene's step and the full frame with drawing. The scene is destroyed before the
 * host's objects and the UI it was drawn with.
 */
#include <benchmark/benchmark.h>

#include "host/core/App.h"
#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/core/Screen.h"
#include "host/sdl/SdlRenderBackend.h"
#include "host/ui/UiSystem.h"
#include "screens/highlights/NewBehaviourScript.h"
#include "screens/highlights/Pitch.h"
#include "screens/highlights/QuadBatch.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

// One frame of the highlight scene's batch, on one core: 260 quads written, queued with their
// sort keys, sorted, indexed and applied to the mesh. The goal is at most 50 us a frame.
void BM_QuadBatchFrame(benchmark::State& state)
{
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    // The fixed seed gives the same keys, and so the same sorting work, on every run.
    host::Random::InitState(54);
    constexpr int kQuads = 260;
    auto batch = std::make_unique<QuadBatch>(kQuads, 9);
    std::vector<TQuadEle> groups(kQuads);
    // One quad for each group, so the 260 groups use just the number the batch was made for.
    for (TQuadEle& group : groups) batch->Quad_Create(group, 1);
    std::vector<int> keys(kQuads);
    for (int& key : keys) key = host::Random::Range(-2300, 1400);
    SpritePageElement element{-8, -30, 8, 0, 0.1f, 0.2f, 0.9f, 0.8f, 0};
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < kQuads; ++i) {
            TQuadEle& group = groups[static_cast<size_t>(i)];
            // Positions move by frame % 7 and keys by frame % 5, so each frame writes new values:
            // frame 8 adds 1 to x and 3 to the key. The key shift is the same for all quads, so
            // their order does not change between frames.
            batch->SetQuadVerts(group, 0, host::Vector3(static_cast<float>(i + frame % 7), static_cast<float>(keys[i]), 0.0f), element);
            batch->Quad_AddToSorted(group, keys[static_cast<size_t>(i)] + frame % 5);
        }
        // The order matters: the queue is sorted first, indices are then added in that order, and
        // Apply comes last to hand over the finished result.
        batch->Batch_SortList();
        batch->Batch_AddSorted();
        batch->Apply();
        benchmark::DoNotOptimize(batch->iIndicesUsed());
    }
    batch->Destroy();
    host::GameObject::DestroyAll();
}

BENCHMARK(BM_QuadBatchFrame)->Unit(benchmark::kMicrosecond);

using Clock = std::chrono::steady_clock;

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Every clip of the catalogue played to its end in the test screen's scene, in rain, then again
// in snow, drawn full screen by the software renderer: each frame at most 16.7 ms. batch_us is
// the scene's own step (clip, celebration and the batch rebuilt) of a frame.
void RunReplays(benchmark::State& state, bool landscape)
{
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    // Both orientations can run in one process, so whatever an earlier benchmark left is cleared
    // first.
    host::GameObject::DestroyAll();
    host::App::Reset();
    host::Screen::Reset();
    host::Screen::SetOrientation(landscape ? host::ScreenOrientation::LandscapeLeft : host::ScreenOrientation::Portrait);
    host::SoftwareRenderBackend software(landscape ? 1920 : 1080, landscape ? 1080 : 1920);
    host::UiSystem::Reset();
    host::UiSystem::Install(&software);
    host::Random::InitState(55);

    // The screen's script, driven here frame by frame rather than by its own hook.
    host::GameObject* holder = host::GameObject::Create("Highlight Test");
    // Made inactive before the script is added, which is why Start is called by hand below.
    holder->SetActive(false);
    auto* script = holder->AddComponent<NewBehaviourScript>();
    script->Start();
    std::vector<HighlightsDB::THDBEntry> all;
    for (int outcome = 0; outcome < HighlightsDB::Count; ++outcome)
        for (const HighlightsDB::THDBEntry& e : script->tDB.Search(outcome, 255, 255, 255)) all.push_back(e);
    if (all.empty()) {
        state.SkipWithError("no clips in the packed folder");
        return;
    }
    std::vector<double> frames;
    double sceneMicros = 0;
    for (auto _ : state) {
        for (const ZBLData::EWeather weather : {ZBLData::EWeather::Rain, ZBLData::EWeather::Snow}) {
            // Rain plays on the scene already there after Start; only snow builds a new one. This
            // relies on the single iteration registered below, as a second would begin its rain
            // pass on the snow scene. The rebuild falls in the benchmark's own time but in none of
            // the frame samples.
            if (weather == ZBLData::EWeather::Snow) {
                script->tZBLVisual->Destroy();
                script->Create(ZBLData::EWeather::Snow, true);
            }
            // Bound after the rebuild, so that it refers to the scene in use for this weather.
            ZBLVisual& scene = *script->tZBLVisual;
            scene.bShowCelebration = true;
            for (const HighlightsDB::THDBEntry& clip : all) {
                // A clip that does not load is skipped and adds no frames.
                if (!scene.LoadHighlight(clip)) continue;
                scene.SetActive(true);
                // The limit ends a clip that never reports that it is done.
                for (int frame = 0; frame < 3000; ++frame) {
                    const Clock::time_point start = Clock::now();
                    const bool done = scene.Update(1.2f);
                    scene.GetFrameEvents();
                    // Read before the app step, so it covers the update and its events but no
                    // drawing.
                    sceneMicros += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
                    host::App::Step();
                    frames.push_back(Millis(Clock::now() - start));
                    // Checked after the sample is stored, so the clip's last frame counts too.
                    if (done) break;
                }
                scene.SetActive(false);
            }
        }
    }
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double ms : sorted) sum += ms;
    state.counters["frames"] = static_cast<double>(sorted.size());
    state.counters["mean_ms"] = sorted.empty() ? 0 : sum / static_cast<double>(sorted.size());
    // Multiplies before dividing, as 99 / 100 alone would be 0 in integers. With 1000 frames it
    // takes index 990, and the index stays below the size even for one frame.
    state.counters["p99_ms"] = sorted.empty() ? 0 : sorted[sorted.size() * 99 / 100];
    state.counters["slowest_ms"] = sorted.empty() ? 0 : sorted.back();
    state.counters["batch_us"] = frames.empty() ? 0 : sceneMicros / static_cast<double>(frames.size());
    script->tZBLVisual->Destroy();
    script->tZBLVisual.reset();
    host::GameObject::DestroyAll();
    // Done while the local backend is still alive, since Install was given its address.
    host::UiSystem::Uninstall();
    host::App::Reset();
    host::Screen::Reset();
}

void BM_HighlightReplayFramesLandscape(benchmark::State& state) { RunReplays(state, true); }
void BM_HighlightReplayFramesPortrait(benchmark::State& state) { RunReplays(state, false); }

BENCHMARK(BM_HighlightReplayFramesLandscape)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HighlightReplayFramesPortrait)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
