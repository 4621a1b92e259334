// One page of the season's awards on the seed world: England's four top leagues, each card's
// champion, manager of the season, top scorer, player and young player of the year.
#include <benchmark/benchmark.h>

#include "SeedWorldStore.h"

#include "media/SeasonAwards.h"

#include <string>
#include <vector>

namespace {

void BM_SeasonAwardsPage(benchmark::State& state)
{
    std::string folder;
    if (!seedworldstore::StartAtFirstClub(folder, host::Date(2021, 6, 3))) {
        state.SkipWithError("the seed world did not load");
        return;
    }
    // England's first page, wherever the user manages.
    SeasonAwards awards;
    awards.Prepare();
    awards.currentCountry = Country::England;
    awards.countryPageNum = 0;
    awards.SetState(SeasonAwards::AwardState::OtherCountryAwards);
    const std::vector<std::string> page = awards.PageCompetitions();
    std::vector<SeasonAwards::Card> cards(page.size());
    for (auto _ : state) {
        for (size_t i = 0; i < page.size(); ++i) SeasonAwards::SetCompetition(page[i], cards[i]);
        benchmark::DoNotOptimize(cards.data());
    }
    state.counters["cards"] = static_cast<double>(page.size());
    seedworldstore::Finish(folder);
}

} // namespace

BENCHMARK(BM_SeasonAwardsPage)->Unit(benchmark::kMillisecond);
