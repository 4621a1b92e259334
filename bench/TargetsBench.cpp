// The board's target work of a season on the seed world: the targets set at the new season, then
// every slot judged and the main cup's target checked, as the review reads them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "model/Club.h"
#include "model/DataManager.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "SeedWorldStore.h"

namespace {

// The first club of England's top league, as the user's.
Club* TakeATopClub()
{
    DataManager& store = *DataManager::Instance;
    if (!store.CurrentUser) store.CurrentUser = std::make_unique<TRVUser>();
    for (const auto& club : World::Clubs())
        if (club->_countryID == Country::England && club->_tier == 1) {
            World::SetMyClub(club.get());
            return club.get();
        }
    return nullptr;
}

// One season's target work for a board type (the range argument).
void BM_SeasonTargets(benchmark::State& state)
{
    std::string folder;
    if (!seedworldstore::StartFirstRun(folder)) {
        state.SkipWithError("the seed world did not load");
        return;
    }
    Club* mine = TakeATopClub();
    if (!mine) {
        state.SkipWithError("no top club");
        seedworldstore::Finish(folder);
        return;
    }
    mine->_boardType = static_cast<int8_t>(state.range(0));
    TargetsController& targets = DataManager::Instance->CurrentUser->targets;
    int met = 0;
    for (auto _ : state) {
        targets.SetupSeasonTargets();
        for (int slot = 0; slot < TargetsController::maxSlots; ++slot) met += targets.GetTargetInfo(slot).complete;
        met += targets.HasHitDomesticCupTarget();
    }
    benchmark::DoNotOptimize(met);
    World::SetMyClub(nullptr);
    seedworldstore::Finish(folder);
}
BENCHMARK(BM_SeasonTargets)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);

} // namespace
