// The staff market's list rebuilt over the seed world (the default filter, "85 +" low to high, a
// filter matching nothing, a name, every staff member by an empty name), and the staff screens
// drawn frame by frame in both layouts: the staff screen, the card of each held role (the new
// career's club has no overseas scout or under-23 manager), the market and a candidate's card.
#include <benchmark/benchmark.h>

#include "host/core/GameObject.h"
#include "markets/staff/StaffTransferMarket.h"
#include "model/World.h"
#include "screens/career/StaffTransferMarket_Panel.h"
#include "ScriptFrames.h"
#include "SeedWorldStore.h"

#include <string>

namespace {

enum class Rebuild { Defaults, TopLowToHigh, Nothing, Name, Everyone };

void BM_StaffMarketListRebuild(benchmark::State& state)
{
    std::string folder;
    if (!seedworldstore::StartAtFirstClub(folder, {2020, 10, 12})) {
        state.SkipWithError("the seed world did not load");
        return;
    }
    host::GameObject* parent = host::GameObject::Create("Bench Canvas");
    StaffTransferMarket_Panel* market = StaffTransferMarket_Panel::Create(parent, true);
    const auto kind = static_cast<Rebuild>(state.range(0));
    StaffFilter& filter = StaffTransferMarket_Panel::filter;
    filter = StaffFilter{};
    if (kind == Rebuild::TopLowToHigh) {
        filter._minRating = 85;
        filter._maxRating = 100;
        filter.sortOrder = 1;
        filter._interested = false;
    } else if (kind == Rebuild::Nothing) {
        filter._minRating = 101;
    }
    market->searchString = kind == Rebuild::Name ? "son" : "";
    auto rebuild = [market, kind] {
        if (kind == Rebuild::Name || kind == Rebuild::Everyone) market->FilterWithSearchString();
        else market->RefineSearch();
    };
    // The first list makes the row pool and paints its faces: that is the screen's first frame.
    rebuild();
    for (auto _ : state) {
        rebuild();
        benchmark::DoNotOptimize(market->ValidTargets().data());
    }
    state.counters["listed"] = static_cast<double>(market->ValidTargets().size());
    state.counters["staff"] = static_cast<double>(World::StaffList().size());
    seedworldstore::Finish(folder);
}
// Argument: 0 defaults, 1 "85 +" low to high, 2 nothing, 3 a name, 4 every staff member.
BENCHMARK(BM_StaffMarketListRebuild)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

constexpr const char* kStaffScreens = R"(new-career
click Nav Staff
wait-for Staff Role 0
settle
click Staff Role 0
settle
click Staff Card Back
click Staff Role 1
settle
click Staff Card Back
click Staff Role 2
settle
click Staff Card Back
click Staff Role 3
settle
click Staff Card Back
click Staff Role 4
settle
click Staff Card Back
click Staff Role 5
settle
click Staff Card Back
click Staff Role 6
settle
click Staff Card Back
click Staff Role 7
settle
click Staff Card Back
click Staff Search
wait-for Staff Row 0
settle
click Staff Row 0
wait-for Card Approach
settle
)";

void BM_StaffScreenFrames(benchmark::State& state)
{
    scriptframes::Run(state, kStaffScreens, "trv-staff-screens-bench", "click Nav Staff", state.range(0) != 1);
}

} // namespace

// Argument 0 landscape, 1 portrait.
BENCHMARK(BM_StaffScreenFrames)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
