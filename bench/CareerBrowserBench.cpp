// The competition browser's work on the seed world: a cup bracket filled from a season's
// fixtures, the friendly opponents drawn over every club, and the browser, cabinet, profile,
// records and past winners drawn frame by frame in both layouts.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "competitions/CompetitionManager.h"
#include "competitions/FixtureManager.h"
#include "host/core/GameObject.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/World.h"
#include "screens/matchday/FriendlyTeamSelect.h"
#include "screens/matchday/KnockoutDisplay.h"
#include "ui/framework/LayoutBuilder.h"
#include "ScriptFrames.h"
#include "SeedWorldStore.h"

namespace {

// Times only the refill of one bracket: the world, the fixtures and the layout are made before the
// loop, and each pass sets the same cup on the same display.
void BM_KnockoutSetCompetition(benchmark::State& state)
{
    std::string folder;
    if (!seedworldstore::StartAtFirstClub(folder, {2020, 7, 1})) {
        // SkipWithError marks the run as failed but does not leave the function, so the return is
        // needed to keep the code below from using a world that did not load.
        state.SkipWithError("the seed world did not load");
        return;
    }
    // Fixtures are generated only when the start left none, so a list that is already there is not
    // made twice.
    if (FixtureManager::AllFixtures.empty()) FixtureManager::GenerateFixtures(true);
    ui::ScreenLayout layout;
    layout.name = "Bench Bracket";
    layout.root = KnockoutDisplay::MakeBracket("Bench Bracket", ui::Fill());
    host::GameObject* parent = host::GameObject::Create("Bench Canvas");
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(layout, parent, true);
    // Finds the parts by the name given to MakeBracket above, so the two strings must stay the
    // same.
    KnockoutDisplay* bracket = KnockoutDisplay::Bind(built, "Bench Bracket");
    const std::string cup = CompetitionManager::GetCupID(Country::England, 1);
    for (auto _ : state) bracket->SetCompetition(cup);
    // Reported beside the time, since a bracket filled from more fixtures is a different workload.
    state.counters["fixtures"] = static_cast<double>(FixtureManager::AllFixtures.size());
    seedworldstore::Finish(folder);
}
BENCHMARK(BM_KnockoutSetCompetition)->Unit(benchmark::kMillisecond);

// Times the choice of friendly opponents for one second-tier club out of the whole club list.
void BM_FriendlyBands(benchmark::State& state)
{
    std::string folder;
    if (!seedworldstore::StartFirstRun(folder)) {
        state.SkipWithError("the seed world did not load");
        return;
    }
    const World::ClubList& clubs = DataManager::Instance->Clubs;
    const Club* second = nullptr;
    // The loop does not stop at a match, so the last second-tier club in the list is the one used;
    // reordering the clubs can change what is measured.
    for (const auto& club : clubs)
        if (club->GetTier(false) == 2) second = club.get();
    if (!second) {
        state.SkipWithError("no second-tier club");
        return;
    }
    size_t offered = 0;
    for (auto _ : state) {
        offered = FriendlyTeamSelect::ChooseOpponents(clubs, *second, 9).size();
        // Keeps the compiler from dropping the result as unused; the counter below reports the
        // size from the last pass.
        benchmark::DoNotOptimize(offered);
    }
    state.counters["clubs"] = static_cast<double>(clubs.size());
    state.counters["offered"] = static_cast<double>(offered);
    seedworldstore::Finish(folder);
}
BENCHMARK(BM_FriendlyBands)->Unit(benchmark::kMillisecond);

// The browser opened, each country, a cup's bracket, the continental groups and finals, its past
// winners, the cabinet, the profile with its history and the records.
constexpr const char* kCareerScreens = R"(new-career
open Competitions
settle
choose Competitions Country = Scotland
settle
choose Competitions Country = Argentina
settle
choose Competitions Country = Brazil
settle
choose Competitions Country = Mexico
settle
choose Competitions Country = USA
settle
choose Competitions Country = Russia
settle
choose Competitions Country = Turkey
settle
choose Competitions Country = England
settle
choose Competitions Country = France
settle
choose Competitions Country = Germany
settle
choose Competitions Country = Italy
settle
choose Competitions Country = Netherlands
settle
choose Competitions Country = Portugal
settle
choose Competitions Country = Spain
settle
choose Competitions Competition = S_1C
settle
choose Competitions Country = Champions League
settle
choose Competitions Competition = Group Stage
settle
choose Competitions Competition = Finals
settle
click OnCompetitionHistory
settle
click Rules Back
click Competitions Back
click Nav Trophies
settle
key escape
open Profile
settle
click OnViewRecords
settle
)";

// Plays the script above once per layout. The step "open Competitions" is passed again by its
// exact text, so a change to that line of the script belongs here too. Argument 0 makes the last
// parameter true, for landscape, and argument 1 makes it false, for portrait.
void BM_CompetitionBrowserFrames(benchmark::State& state)
{
    scriptframes::Run(state, kCareerScreens, "trv-career-browser-bench", "open Competitions", state.range(0) != 1);
}

} // namespace

// Argument 0 landscape, 1 portrait.
BENCHMARK(BM_CompetitionBrowserFrames)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
