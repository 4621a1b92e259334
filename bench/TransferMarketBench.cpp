// The player market over the seed world: a resolution of many offers, the daily upkeep of a busy
// book, the save file of a busy window and the transfer screen's default search.
#include <benchmark/benchmark.h>

#include "app/GameServices.h"
#include "bench/SeedWorldStore.h"
#include "host/core/Random.h"
#include "markets/transfers/TransferMarket.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/Player.h"
#include "model/World.h"
#include "simulation/SquadController.h"

#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int kOfferLists = 1000;
constexpr int kBids = 200;
constexpr int kShortlisted = 500;
constexpr int kHistoryEntries = 2000;

// On failure the benchmark is already marked as skipped, so callers just return and do not call
// Finish. On success the caller owns the clean-up of the folder filled in here.
bool LoadWorld(benchmark::State& state, std::string& folder)
{
    GameServices::Install();
    if (seedworldstore::StartFirstRun(folder)) return true;
    state.SkipWithError("the seed world did not load");
    return false;
}

// Players of computer clubs who may move, in store order.
std::vector<Player*> MovablePlayers()
{
    std::vector<Player*> players;
    // With no user's club this is null, and the test below then lets the players of every club
    // through.
    const Club* myClub = World::MyClub();
    for (const auto& player : World::Players()) {
        Club* club = player->GetClub();
        if (club && club != myClub && !player->IsOnLoan() && !player->IsTransferLocked()) players.push_back(player.get());
    }
    return players;
}

std::vector<Club*> ComputerClubs()
{
    std::vector<Club*> clubs;
    for (const auto& club : World::Clubs())
        if (club.get() != World::MyClub()) clubs.push_back(club.get());
    return clubs;
}

// The club is stored both by ID and by pointer, and the two must name the same club. The wage is
// the player's own estimate for that club, so it differs from bidder to bidder.
PlayerTransferOffer OfferFrom(Club& club, Player& player)
{
    PlayerTransferOffer offer;
    offer._linkedRequestID = -1;
    offer._clubID = club._clubID;
    offer._club = &club;
    offer._wageAmount = player.GetWageEstimateForClub(&club);
    return offer;
}

// 1,000 players each with 1 to 4 offers from other clubs.
void MakeOfferLists(const std::vector<Player*>& players, const std::vector<Club*>& clubs)
{
    // An empty player list ends the loop before the first draw. The club list has no such guard
    // and must not be empty.
    for (int i = 0; i < kOfferLists && static_cast<size_t>(i) < players.size(); ++i) {
        // Drawn with replacement: a player can come up twice and gather the offers of both draws,
        // so there may be fewer than 1,000 different players.
        Player& player = *players[static_cast<size_t>(host::Random::Range(0, static_cast<int>(players.size())))];
        const int count = host::Random::Range(1, 5);
        for (int k = 0; k < count; ++k) {
            Club& club = *clubs[static_cast<size_t>(host::Random::Range(0, static_cast<int>(clubs.size())))];
            // A draw of the player's own club is dropped, not drawn again, so a player can end up
            // with fewer offers than the count, even none.
            if (&club != player.GetClub()) TransferMarket::MakeOffer(player, OfferFrom(club, player));
        }
    }
}

void BM_TransferMarketProcessOffers(benchmark::State& state)
{
    std::string folder;
    if (!LoadWorld(state, folder)) return;
    DateManager::SetDate(host::Date(2020, 8, 12));
    // A fixed seed, set once before the loop: each run repeats the same draws, while the passes
    // within a run differ from each other.
    host::Random::InitState(7);
    const std::vector<Club*> clubs = ComputerClubs();
    int64_t signings = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (Club* club : clubs) club->_squadController->ResetTransferStates();
        // The players are gathered afresh on each pass, because signings in the last one may have
        // changed who can move. The club list does not depend on that and is built once.
        MakeOfferLists(MovablePlayers(), clubs);
        // The tally runs on across passes, so only its growth over this resolution is added.
        const int64_t before = SquadController::tally.signings;
        state.ResumeTiming();
        TransferMarket::ProcessOffers(false);
        signings += SquadController::tally.signings - before;
    }
    state.counters["signings"] = benchmark::Counter(static_cast<double>(signings), benchmark::Counter::kAvgIterations);
    seedworldstore::Finish(folder);
}
BENCHMARK(BM_TransferMarketProcessOffers)->Unit(benchmark::kMillisecond);

// A book of 200 bids, 500 shortlisted players and 2,000 global entries, none due to go.
void FillBusyBook()
{
    const host::Date today = DateManager::gameDate;
    const std::vector<Player*> players = MovablePlayers();
    for (int i = 0; i < kBids; ++i) {
        // The stride of 7 spreads the bids over the store order, and the remainder wraps it: with
        // 1,000 players, bid 143 lands on index 1. The list must not be empty, or the remainder
        // divides by zero.
        Player& player = *players[static_cast<size_t>(i) * 7 % players.size()];
        TransferMarket::PlayerTransferBidMade(player, 100000, i % 2 == 0, true);
        // Set after the bid is made, to replace its time stamp. Ages run from 0 to 7 days: bid 13
        // is dated 5 days back.
        TransferMarket::openPlayerBids[player._pID].timeStamp = today.AddDays(-(i % 8));
    }
    for (int i = 0; i < kShortlisted; ++i) {
        const Player& player = *players[static_cast<size_t>(i) * 11 % players.size()];
        TransferMarket::AddShortlistedPlayer(player, i % 2 == 0 ? StaffType::Scout : StaffType::Max);
    }
    for (int i = 0; i < kHistoryEntries; ++i) {
        Player& player = *players[static_cast<size_t>(i) * 13 % players.size()];
        // The player's present club stands on both sides of the entry, so no one moves. It is not
        // null, as MovablePlayers leaves out players without a club.
        TransferMarket::globalTransferHistory.emplace_back().AddTransfer(player, today, player.GetClub(), player.GetClub(), 1000);
    }
}

void BM_TransferMarketDailyUpdate(benchmark::State& state)
{
    std::string folder;
    if (!LoadWorld(state, folder)) return;
    DateManager::SetDate(host::Date(2020, 8, 12));
    FillBusyBook();
    // Offers wait for the bidded players, so their approaches stay open day after day.
    for (const auto& [playerID, bid] : TransferMarket::openPlayerBids)
        TransferMarket::s_activeOffers.emplace(playerID, PlayerOfferList{World::PlayerByID(playerID), {}});
    // The loop does not set the date or refill the book, so each pass works on what the one before
    // it left.
    for (auto _ : state) TransferMarket::DailyUpdate();
    // Read after the loop: a count below the number of bids filed shows that the updates closed
    // some, and the later passes had less to do.
    state.counters["bids"] = static_cast<double>(TransferMarket::openPlayerBids.size());
    seedworldstore::Finish(folder);
}
BENCHMARK(BM_TransferMarketDailyUpdate)->Unit(benchmark::kMicrosecond);

// The thread's own processor time: the save and the load are told apart on a busy machine too.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A busy window: a search of every club (875), 1,000 offer lists and 2,000 history entries.
void BM_TransferMarketSaveLoad(benchmark::State& state)
{
    std::string folder;
    if (!LoadWorld(state, folder)) return;
    DateManager::SetDate(host::Date(2020, 8, 12));
    host::Random::InitState(7);
    const std::vector<Club*> clubs = ComputerClubs();
    for (Club* club : clubs) {
        // The club's ID picks the position, which spreads the searches without a random draw: club
        // 27 asks for position 7.
        auto request = std::make_shared<PlayerSearchRequest>(club, static_cast<PlayingPosition>(club->_clubID % 10),
                                                             PlayingPosition::CM, TransferPrio::Reserve, 50, 80, 5000000);
        club->_squadController->ClearActiveSearch();
        club->_squadController->SetActiveSearch(request);
        // The squad controller and the market are handed the same request object, not two equal
        // ones.
        TransferMarket::AddSearchRequest(request);
    }
    MakeOfferLists(MovablePlayers(), clubs);
    FillBusyBook();
    double saveSeconds = 0, loadSeconds = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        const double start = ThreadSeconds();
        const std::string text = TransferMarket::SaveText();
        // One reading ends the save and starts the load. With readings of 1.00, 1.02 and 1.05 s,
        // the save took 20 ms and the load 30 ms.
        const double saved = ThreadSeconds();
        TransferMarket::LoadText(text);
        loadSeconds += ThreadSeconds() - saved;
        saveSeconds += saved - start;
        bytes = text.size();
    }
    // Turns a total in seconds into milliseconds a pass: 0.5 s over 10 passes gives 50.
    const auto perIteration = [&state](double seconds) { return 1000.0 * seconds / static_cast<double>(state.iterations()); };
    state.counters["save_ms"] = perIteration(saveSeconds);
    state.counters["load_ms"] = perIteration(loadSeconds);
    state.counters["bytes"] = static_cast<double>(bytes);
    // Counted by player after the last load, so repeated draws make it smaller than the number of
    // lists asked for.
    state.counters["offer_lists"] = static_cast<double>(TransferMarket::s_activeOffers.size());
    seedworldstore::Finish(folder);
}
BENCHMARK(BM_TransferMarketSaveLoad)->Unit(benchmark::kMillisecond);

// The transfer screen's search with the defaults, after a window's opening has listed the surplus.
void BM_TransferMarketAvailablePlayers(benchmark::State& state)
{
    std::string folder;
    if (!LoadWorld(state, folder)) return;
    DateManager::SetDate(host::Date(2020, 7, 1));
    // Done before the user's club is set below, so that the first club goes through the window's
    // opening as the others do.
    for (const auto& club : World::Clubs()) club->_squadController->TransferWindowUpdate(0);
    // The filter asks who would come to the user's club: the world's first club stands in for it.
    World::SetMyClub(World::Clubs().front().get());
    const PlayerFilter filter;
    size_t found = 0;
    for (auto _ : state) {
        const auto players = TransferMarket::GetAvailablePlayers(&filter);
        // A null result counts as nothing found.
        found = players ? players->size() : 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["listed"] = static_cast<double>(TransferMarket::s_transferList.size());
    state.counters["found"] = static_cast<double>(found);
    seedworldstore::Finish(folder);
}
BENCHMARK(BM_TransferMarketAvailablePlayers)->Unit(benchmark::kMillisecond);

} // namespace
