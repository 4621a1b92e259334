/*
 * Times the rules that rate a player, first one call at a time and then over the whole world. The
 * single calls draw on PlayerPool, which installs its own store as the game's data and hands out
 * players and pitch spots in rotation, so that successive calls meet different data. The monthly
 * pass uses the seed world instead and puts every player back between passes with the clock
 * stopped.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/GameServices.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "SeedWorldStore.h"

namespace {

constexpr size_t kPlayers = 1024;

// Players of two clubs, half of them the user's (whose skills his training focus reaches), read
// in turn at the spots of a line-up.
class PlayerPool {
public:
    PlayerPool()
    {
        host::Log::SetMinimumLevel(host::Log::Level::Error);
        DataManager::Instance = &store;
        store.CurrentUser = std::make_unique<TRVUser>();
        DateManager::SetDate(host::Date(2020, 6, 7));
        // A fixed seed, set before the first random skill is drawn, gives the same players on
        // every run.
        host::Random::InitState(11);
        Club* mine = AddClub(1);
        Club* theirs = AddClub(2);
        auto coach = std::make_unique<Staff>();
        coach->_rating = 75;
        mine->_allStaff[static_cast<size_t>(StaffType::Coach)] = store.world.AddStaff(std::move(coach));
        World::SetMyClub(mine);
        for (size_t i = 0; i < kPlayers; ++i) {
            auto p = std::make_unique<Player>();
            p->_pID = static_cast<int16_t>(i + 1);
            // Month, day, year: player 30 is born on 3/3/1997. Days stop at 28 and years run from
            // 1985 to 2002, so ages on the pool's date go from 18 to 35.
            p->_dateOfBirth = "3/" + std::to_string(1 + i % 28) + "/" + std::to_string(1985 + i % 18);
            Club* club = i % 2 == 0 ? mine : theirs;
            p->_clubID = club->_clubID;
            p->_currentClub = club;
            // Clubs alternate by twos and positions by nines, which share no factor, so both clubs
            // get players in all nine positions.
            p->_position = static_cast<PlayingPosition>(i % 9);
            for (float* skill : {&p->_goalkeeping, &p->_defending, &p->_midfielding, &p->_attacking, &p->_finishing})
                *skill = host::Random::Range(30.0f, 90.0f);
            p->_fitness = 100.0f;
            p->_morale = host::Random::Range(40.0f, 90.0f);
            p->_behaviour = p->_aggression = p->_personality = 60.0f;
            p->_activeRating = 65.0f;
            p->GetAge(); // the birth date is parsed once, as after the first selection
            players.push_back(store.world.AddPlayer(std::move(p)));
            club->_squad._allPlayers.push_back(players.back());
        }
        // Left until the squad is complete, since the rating is worked out for the club as it
        // stands.
        mine->UpdateClubRating();
    }
    ~PlayerPool()
    {
        // Both globals point into this object's store, so they are cleared before the store is
        // destroyed.
        World::SetMyClub(nullptr);
        DataManager::Instance = nullptr;
    }

    Player& Next() { return *players[m_next++ % kPlayers]; }
    // Spots and players have separate counters. As 1024 and 11 share no factor, the pairs shift on
    // each round: player 0 is first read at spot 0 and, 1024 calls later, at spot 1.
    PitchCoord NextSpot() { return kSpots[m_spot++ % kSpots.size()]; }

    DataManager store;
    std::vector<Player*> players;

private:
    Club* AddClub(int16_t id)
    {
        auto club = std::make_unique<Club>();
        club->_clubID = id;
        return store.world.AddClub(std::move(club));
    }

    // A 4-4-2, keeper included.
    static constexpr std::array<std::pair<int, int>, 11> kSpotTable = {
        {{10, 0}, {7, 6}, {13, 6}, {1, 8}, {19, 8}, {7, 14}, {13, 14}, {1, 16}, {19, 16}, {7, 22}, {13, 22}}};
    // The coordinates are converted once into a static array, so NextSpot only copies one while
    // the clock runs.
    static inline const std::array<PitchCoord, 11> kSpots = [] {
        std::array<PitchCoord, 11> spots;
        for (size_t i = 0; i < spots.size(); ++i) spots[i] = PitchCoord(kSpotTable[i].first, kSpotTable[i].second);
        return spots;
    }();
    size_t m_next = 0;
    size_t m_spot = 0;
};

void BM_GetSelectionRating(benchmark::State& state)
{
    PlayerPool pool;
    for (auto _ : state)
        benchmark::DoNotOptimize(pool.Next().GetSelectionRating(pool.NextSpot(), SelectionPreference::Default));
}
BENCHMARK(BM_GetSelectionRating);

void BM_GetRatingForLocation(benchmark::State& state)
{
    PlayerPool pool;
    for (auto _ : state) benchmark::DoNotOptimize(pool.Next().GetRatingForLocation(pool.NextSpot(), true));
}
BENCHMARK(BM_GetRatingForLocation);

void BM_UpdateMatchModifiers(benchmark::State& state)
{
    PlayerPool pool;
    for (auto _ : state) {
        Player& p = pool.Next();
        p.UpdateMatchModifiers();
        benchmark::DoNotOptimize(p._statModifier);
    }
}
BENCHMARK(BM_UpdateMatchModifiers);

void BM_GetReceiverValue(benchmark::State& state)
{
    PlayerPool pool;
    int zone = 0;
    // Zones go 1, 2 and so on to 27, then 0.
    for (auto _ : state) benchmark::DoNotOptimize(pool.Next().GetReceiverValue(++zone % 28, 1.02f));
}
BENCHMARK(BM_GetReceiverValue);

// One skill read with the match modifiers; the user's training focus is on the skill read.
template <typename Read>
void BM_SkillReader(benchmark::State& state, int focus, Read read)
{
    PlayerPool pool;
    // Set after the pool is built, because its constructor creates the user.
    pool.store.CurrentUser->TrainingFocus = focus;
    for (auto _ : state) benchmark::DoNotOptimize(read(pool.Next()));
}
// The number is the training focus that goes with the skill read; goalkeeping and defence share 0.
BENCHMARK_CAPTURE(BM_SkillReader, GetGoalkeeping, 0, [](const Player& p) { return p.GetGoalkeeping(true, 1.02f); });
BENCHMARK_CAPTURE(BM_SkillReader, GetDefense, 0, [](const Player& p) { return p.GetDefense(true, 1.02f); });
BENCHMARK_CAPTURE(BM_SkillReader, GetPossession, 1, [](const Player& p) { return p.GetPossession(true, 1.02f); });
BENCHMARK_CAPTURE(BM_SkillReader, GetAttacking, 2, [](const Player& p) { return p.GetAttacking(true, 1.02f); });
BENCHMARK_CAPTURE(BM_SkillReader, GetFinishing, 3, [](const Player& p) { return p.GetFinishing(true, 1.02f); });

// The month end's growth step over every player of the loaded seed world. Each pass starts from
// the world as loaded.
void BM_MonthlyGrowthPass(benchmark::State& state)
{
    GameServices::Install();
    std::string folder;
    if (!seedworldstore::StartFirstRun(folder)) {
        state.SkipWithError("the seed world did not load");
        return;
    }
    DateManager::SetDate(host::Date(2020, 9, 30));
    const auto& players = World::Players();
    // Full copies, taken before any growth. Without them each pass would grow players already
    // grown by the one before, and the passes would not be alike.
    std::vector<Player> loaded;
    loaded.reserve(players.size());
    for (const auto& p : players) loaded.push_back(*p);
    for (auto _ : state) {
        state.PauseTiming();
        // Values are assigned into the existing objects, so pointers to these players held
        // elsewhere in the world stay valid.
        for (size_t i = 0; i < players.size(); ++i) *players[i] = loaded[i];
        state.ResumeTiming();
        for (const auto& p : players) p->ApplyGrowth();
    }
    state.counters["players"] = static_cast<double>(players.size());
    // Comes after the last use of players, which refers to the world's own list.
    seedworldstore::Finish(folder);
}
BENCHMARK(BM_MonthlyGrowthPass)->Unit(benchmark::kMillisecond);

} // namespace
