#include "ScriptFrames.h"

#include <benchmark/benchmark.h>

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

// Every frame from the hub's first after the new career to the script's end.
void RunClubScreenFrames(benchmark::State& state, bool landscape) { scriptframes::Run(state, kClubScreens, "new-career", !landscape); }

void BM_ClubScreenFramesLandscape(benchmark::State& state) { RunClubScreenFrames(state, true); }
void BM_ClubScreenFramesPortrait(benchmark::State& state) { RunClubScreenFrames(state, false); }

} // namespace

BENCHMARK(BM_ClubScreenFramesLandscape)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClubScreenFramesPortrait)->Iterations(1)->Unit(benchmark::kMillisecond);
