// The window's market over the seed world: one window day at a time with every club searching,
// and the walks over every player: the scout searches, the staff's recommendations, the buyers
// for a star and the youth pool's hand-outs.
#include <benchmark/benchmark.h>

#include "app/GameServices.h"
#include "bench/SeedWorldStore.h"
#include "host/core/Random.h"
#include "markets/transfers/TransferMarket.h"
#include "messages/MailManager.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPositions = static_cast<int>(PlayingPosition::CF) + 1;

// The seed world in a summer window, the user at the first club with a scout.
bool LoadWindowWorld(benchmark::State& state, std::string& folder)
{
    if (!seedworldstore::StartAtFirstClub(folder, host::Date(2020, 7, 10))) {
        state.SkipWithError("the seed world did not load");
        return false;
    }
    host::Random::InitState(11);
    return true;
}

void FinishWindowWorld(const std::string& folder)
{
    World::SetMyClub(nullptr);
    seedworldstore::Finish(folder);
}

// Every computer club without a search files one for a position of its own draw.
void FileEverySearch()
{
    for (const auto& held : World::Clubs()) {
        Club& club = *held;
        if (club.IsUsersClub() || club._squadController->GetActiveSearch()) continue;
        const auto position = static_cast<PlayingPosition>(host::Random::Range(0, kPositions));
        const int rating = club.GetClubRating();
        auto request = std::make_shared<PlayerSearchRequest>(&club, position, position, TransferPrio::FirstString,
                                                             rating - 6, rating + 3,
                                                             club.GetFinanceController().GetRemainingTransferBudget(true));
        club._squadController->SetActiveSearch(request);
        TransferMarket::AddSearchRequest(request);
    }
}

void BM_TransferMarketWindowDay(benchmark::State& state)
{
    std::string folder;
    if (!LoadWindowWorld(state, folder)) return;
    TransferMarket::Reset();
    FileEverySearch();
    double busiest = 0;
    // The longest of each step of the cycle, by the step.
    std::array<double, 6> longest{};
    for (auto _ : state) {
        if (TransferMarket::s_searchDay == 0) {
            // The first step is the squads' own reviews: their benchmark's. Searches are filed instead.
            state.PauseTiming();
            FileEverySearch();
            MailManager::HardReset();
            TransferMarket::s_searchDay = 1;
            state.ResumeTiming();
            const Clock::time_point started = Clock::now();
            TransferMarket::UpdateScoutSearches();
            busiest = std::max(busiest, std::chrono::duration<double, std::milli>(Clock::now() - started).count());
            continue;
        }
        const auto step = static_cast<size_t>(TransferMarket::s_searchDay + 1);
        const Clock::time_point started = Clock::now();
        TransferMarket::TransferWindowUpdate();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        busiest = std::max(busiest, ms);
        if (step < longest.size()) longest[step] = std::max(longest[step], ms);
    }
    state.counters["busiest_ms"] = busiest;
    state.counters["search_ms"] = std::max(longest[2], longest[4]);
    state.counters["resolve_ms"] = longest[5];
    FinishWindowWorld(folder);
}
// A fixed number of days: the world changes as the cycles go, so builds compare only over the same days.
BENCHMARK(BM_TransferMarketWindowDay)->Iterations(120)->Unit(benchmark::kMillisecond);

enum class Walk { ScoutSearches, Overseas, Under23, Youth, Buyers, FreeYouth };

// Nine scout searches, each due at the next step.
void FileScoutSearches()
{
    TransferMarket::ClearScoutSearches();
    TransferMarket::ClearShortlistedPlayers();
    for (int pos = 0; pos < kPositions; ++pos) {
        auto search = std::make_shared<PlayerSearchRequest>(World::MyClub(), static_cast<PlayingPosition>(pos),
                                                            PlayingPosition::GK, pos % 2 == 0, 60, 80, -1, -1, 0,
                                                            Country::Max);
        TransferMarket::AddScoutSearch(search);
        search->_searchDuration = TransferMarket::GetSearchDuration();
    }
}

// The user's best player, made a star.
Player& Star()
{
    std::vector<Player*>& squad = World::MyClub()->_squad._allPlayers;
    Player& star = **std::max_element(squad.begin(), squad.end(),
                                      [](const Player* a, const Player* b) { return a->_overall < b->_overall; });
    star._overall = 86.5f;
    return star;
}

void RunWalk(Walk walk, Player& star)
{
    switch (walk) {
    case Walk::ScoutSearches: TransferMarket::UpdateScoutSearches(); break;
    case Walk::Overseas: TransferMarket::RecommendOverseasPlayer(); break;
    case Walk::Under23: TransferMarket::FindU23PlayerToRecommend(true); break;
    case Walk::Youth: TransferMarket::FindYouthPlayerToRecommend(); break;
    case Walk::Buyers: TransferMarket::FindImmediateBuyersForPlayer(star, star.GetGenericPlayerValuation(), false); break;
    case Walk::FreeYouth: TransferMarket::DistributeFreeYouth(); break;
    }
}

void BM_TransferMarketSearches(benchmark::State& state, Walk walk)
{
    std::string folder;
    if (!LoadWindowWorld(state, folder)) return;
    Club& mine = *World::MyClub();
    // The recommending posts, filled by the scout where the seed world leaves them empty.
    Staff* scout = mine.GetStaffMember(StaffType::Scout);
    for (const StaffType role : {StaffType::OverseasScout, StaffType::U23Manager})
        if (!mine.GetStaffMember(role) && scout) mine._staffController->SetStaffMember(role, scout);
    const Staff* overseas = mine.GetStaffMember(StaffType::OverseasScout);
    const int period = std::max(mine.GetClubRating() + 25 - (overseas ? overseas->_rating : 0), 10);
    DateManager::dayIndex = period * 3;
    Player& star = Star();
    for (auto _ : state) {
        state.PauseTiming();
        MailManager::HardReset();
        if (walk == Walk::ScoutSearches) FileScoutSearches();
        state.ResumeTiming();
        RunWalk(walk, star);
    }
    FinishWindowWorld(folder);
}
BENCHMARK_CAPTURE(BM_TransferMarketSearches, scout_searches, Walk::ScoutSearches)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TransferMarketSearches, overseas, Walk::Overseas)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TransferMarketSearches, under23, Walk::Under23)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TransferMarketSearches, youth, Walk::Youth)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TransferMarketSearches, buyers_86, Walk::Buyers)->Unit(benchmark::kMillisecond);
// The hand-outs empty the pool: after the first, the walk over the players is what remains.
BENCHMARK_CAPTURE(BM_TransferMarketSearches, free_youth, Walk::FreeYouth)->Unit(benchmark::kMillisecond);

} // namespace
