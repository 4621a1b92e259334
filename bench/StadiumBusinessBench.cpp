#include "ScriptFrames.h"

#include "ui/stadium/SponsorLogo.h"

#include <benchmark/benchmark.h>

namespace {

// A new career's stadium: every window in turn, a seating plan up and down, a works' preview.
constexpr const char* kStadiumWindows = R"(new-career
click Stadium Shortcut
expect-scene Stadium
click Seating Plus
click Seating Plus
click Seating Minus
click Stadium Next
click Stadium Next
click Stadium Next
click Stadium Next
click Stadium Next
click Medical Preview
click Medical Preview
click Stadium Next
click Stadium Home
wait-for Advance Button
)";

// The commercial screens from the finance screen: revenue and the ticket price, advertising,
// sponsors and campaigns.
constexpr const char* kCommercialScreens = R"(new-career
open Commercial Overview
click Set Ticket Price
click Ticket Price Up
click Ticket Price Close
click Commercial Overview Back
click Finances Advertising Button
click Stadium Advertising Back
click Finances Sponsors Button
click Commercial Sponsors Back
click Finances Campaigns Button
click Fanbase Campaigns Back
click Finances Back
wait-for Home Screen
)";

void BM_StadiumWindowFrames(benchmark::State& state)
{
    scriptframes::Run(state, kStadiumWindows, "trv-stadium-windows-bench", "new-career", state.range(0) == 0);
}

void BM_CommercialScreenFrames(benchmark::State& state)
{
    scriptframes::Run(state, kCommercialScreens, "trv-commercial-screens-bench", "new-career", state.range(0) == 0);
}

// One sponsor's logo drawn afresh each time.
void BM_SponsorLogo(benchmark::State& state)
{
    for (auto _ : state) {
        SponsorLogo::Clear();
        benchmark::DoNotOptimize(SponsorLogo::Sprite(7));
    }
}

} // namespace

// Argument 0: landscape; 1: portrait.
BENCHMARK(BM_StadiumWindowFrames)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommercialScreenFrames)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SponsorLogo)->Unit(benchmark::kMillisecond);
