// The scout search form's option texts built over the seed world (every country's leagues looked
// up, the budget and wage limits worked out), and the scouting screens drawn frame by frame in
// both layouts: the slots, the form, a search started and the slots it fills.
#include <benchmark/benchmark.h>

#include "host/core/GameObject.h"
#include "screens/career/ScoutSearch_Panel.h"
#include "ScriptFrames.h"
#include "SeedWorldStore.h"

#include <string>

namespace {

void BM_ScoutSearchOptions(benchmark::State& state)
{
    std::string folder;
    if (!seedworldstore::StartAtFirstClub(folder, {2020, 10, 12})) {
        state.SkipWithError("the seed world did not load");
        return;
    }
    host::GameObject* parent = host::GameObject::Create("Bench Canvas");
    ScoutSearch_Panel* form = ScoutSearch_Panel::Create(parent, true);
    for (auto _ : state) {
        form->SetupOptionsStrings();
        benchmark::DoNotOptimize(form->countryOptions.data());
    }
    state.counters["countries"] = static_cast<double>(form->countryOptions.size());
    seedworldstore::Finish(folder);
}
BENCHMARK(BM_ScoutSearchOptions)->Unit(benchmark::kMillisecond);

constexpr const char* kScoutScreens = R"(new-career
advance-days 25
open Transfers Home
wait-for Open Scouting
click Open Scouting
wait-for Search Slot 0
settle
click Search Slot 0
wait-for Start Search
settle
click Start Search
wait-for Ticker Back
click Ticker Back
wait-for Cancel Search 0
settle
)";

void BM_ScoutScreenFrames(benchmark::State& state)
{
    scriptframes::Run(state, kScoutScreens, "trv-scout-screens-bench", "click Open Scouting", state.range(0) != 1);
}

} // namespace

// Argument 0 landscape, 1 portrait.
BENCHMARK(BM_ScoutScreenFrames)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
