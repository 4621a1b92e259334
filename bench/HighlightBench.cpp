#include <benchmark/benchmark.h>

#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "screens/highlights/QuadBatch.h"

#include <memory>
#include <vector>

namespace {

// One frame of the highlight scene's batch, on one core: 260 quads written, queued with their
// sort keys, sorted, indexed and applied to the mesh. The goal is at most 50 us a frame.
void BM_QuadBatchFrame(benchmark::State& state)
{
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    host::Random::InitState(54);
    constexpr int kQuads = 260;
    auto batch = std::make_unique<QuadBatch>(kQuads, 9);
    std::vector<TQuadEle> groups(kQuads);
    for (TQuadEle& group : groups) batch->Quad_Create(group, 1);
    std::vector<int> keys(kQuads);
    for (int& key : keys) key = host::Random::Range(-2300, 1400);
    SpritePageElement element{-8, -30, 8, 0, 0.1f, 0.2f, 0.9f, 0.8f, 0};
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < kQuads; ++i) {
            TQuadEle& group = groups[static_cast<size_t>(i)];
            batch->SetQuadVerts(group, 0, host::Vector3(static_cast<float>(i + frame % 7), static_cast<float>(keys[i]), 0.0f), element);
            batch->Quad_AddToSorted(group, keys[static_cast<size_t>(i)] + frame % 5);
        }
        batch->Batch_SortList();
        batch->Batch_AddSorted();
        batch->Apply();
        benchmark::DoNotOptimize(batch->iIndicesUsed());
    }
    batch->Destroy();
    host::GameObject::DestroyAll();
}

BENCHMARK(BM_QuadBatchFrame)->Unit(benchmark::kMicrosecond);

} // namespace
