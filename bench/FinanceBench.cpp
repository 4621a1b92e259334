// The club money of the whole world: the new season's budgets, a weekly close of every club and a
// season's finance work, over a world the size of the seed's (875 clubs, 25 players and ten staff
// each).
#include <benchmark/benchmark.h>

#include "competitions/BuiltInCompetitions.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/Player.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/World.h"

#include <memory>
#include <vector>

namespace {

// Also the limit on the clubs taken from the league rows; if the rows give fewer, England's tier 8
// is filled up to this number.
constexpr int kClubs = 875;
// League fixtures of a season of the 38 leagues, each booked for both clubs.
constexpr int kSeasonFixtures = 14196;

// Owns a whole store and makes it the global DataManager while it lives. Only one may exist at a
// time, since a second would replace the Instance of the first.
class MoneyWorld {
public:
    MoneyWorld()
    {
        host::Log::SetMinimumLevel(host::Log::Level::Error);
        // Set before the World calls below, which take no store and so depend on the global one.
        DataManager::Instance = &store;
        store.CurrentUser = std::make_unique<TRVUser>();
        // The fixed seed gives the same world on every run. One more draw in AddClub would shift
        // all the values after it and make timings hard to compare with earlier ones.
        host::Random::InitState(3);
        DateManager::SetDate(host::Date(2020, 8, 14));
        int16_t id = 0;
        for (const auto& row : BuiltInCompetitions::LeagueRows())
            for (int i = 0; i < row.teamCount && id < kClubs; ++i) AddClub(++id, row.country, row.tier);
        while (id < kClubs) AddClub(++id, Country::England, 8);
        for (const auto& club : World::Clubs()) clubs.push_back(club.get());
        World::SetMyClub(clubs.front());
    }
    // Runs before the store member is destroyed, so the user's club is cleared while the clubs
    // still exist, and Instance never points at a dead store.
    ~MoneyWorld()
    {
        World::SetMyClub(nullptr);
        ScreenRequests::HardReset();
        DataManager::Instance = nullptr;
    }

    // Plain pointers to clubs that the store owns, valid only as long as this world.
    std::vector<Club*> clubs;

private:
    void AddClub(int16_t id, Country country, int tier)
    {
        auto owned = std::make_unique<Club>();
        Club& club = *owned;
        club._clubID = id;
        club._countryID = country;
        club._tier = static_cast<int8_t>(tier);
        club._fanbase = host::Random::Range(50000, 3000000);
        club._stadiumLevel = static_cast<int8_t>(host::Random::Range(1, 36));
        club._facilitiesLevel = static_cast<int8_t>(host::Random::Range(1, 7));
        club._boardStyle = static_cast<int8_t>(host::Random::Range(1, 6));
        club._expectedRank = 10;
        // Ownership moves to the store here; the rest of the setup goes through the returned
        // pointer.
        Club* held = store.world.AddClub(std::move(owned));
        FinanceController& finance = held->GetFinanceController();
        finance.Initialise(held);
        // Set after Initialise and before the health, which is worked out from the finance state
        // at that moment. The range starts below zero, so some clubs begin in debt.
        finance._balance = host::Random::Range(-20000000, 60000000);
        finance._financialHealth = static_cast<int8_t>(finance.GetCurrentFinancialHealth());
        for (int i = 0; i < 25; ++i) {
            auto player = std::make_unique<Player>();
            player->_wage(host::Random::Range(500, 60000));
            held->_squad._allPlayers.push_back(store.world.AddPlayer(std::move(player)));
        }
        // One member of staff for each post; the post's number is also the index into _allStaff.
        for (int post = 0; post < static_cast<int>(StaffType::Max); ++post) {
            auto staff = std::make_unique<Staff>();
            staff->_position = static_cast<StaffType>(post);
            staff->_rating = static_cast<int8_t>(host::Random::Range(40, 90));
            staff->_wage(host::Random::Range(500, 20000));
            held->_allStaff[static_cast<size_t>(post)] = store.world.AddStaff(std::move(staff));
        }
    }

    DataManager store;
};

void WeeklyClose(const std::vector<Club*>& clubs)
{
    for (Club* club : clubs) club->GetFinanceController().UpdateWeeklyFinances();
}

void BM_NewSeasonBudgets(benchmark::State& state)
{
    MoneyWorld world;
    for (auto _ : state) {
        FinanceController::CalculateAllBudgets(world.clubs);
        benchmark::DoNotOptimize(world.clubs.front()->GetFinanceController()._wageBudget);
    }
}
BENCHMARK(BM_NewSeasonBudgets)->Unit(benchmark::kMillisecond);

void BM_WeeklyCloseOfEveryClub(benchmark::State& state)
{
    MoneyWorld world;
    // Done once outside the loop, so the budgets are ready but not timed.
    FinanceController::CalculateAllBudgets(world.clubs);
    // The world is not rebuilt between iterations: each close starts from what the one before
    // left.
    for (auto _ : state) {
        WeeklyClose(world.clubs);
        benchmark::DoNotOptimize(world.clubs.back()->GetFinanceController()._balance);
    }
}
BENCHMARK(BM_WeeklyCloseOfEveryClub)->Unit(benchmark::kMillisecond);

// Budgets, the league gates of both clubs, 52 weekly closes and the season's end of every club.
void BM_SeasonOfFinanceWork(benchmark::State& state)
{
    MoneyWorld world;
    const int n = static_cast<int>(world.clubs.size());
    for (auto _ : state) {
        FinanceController::CalculateAllBudgets(world.clubs);
        for (int week = 0; week < 52; ++week) {
            // 14196 / 52 is exactly 273, so the integer division loses no fixture over the year.
            for (int f = 0; f < kSeasonFixtures / 52; ++f) {
                // The draw is used directly as an index, so it relies on Range leaving out its
                // upper bound n.
                Club* home = world.clubs[static_cast<size_t>(host::Random::Range(0, n))];
                Club* away = world.clubs[static_cast<size_t>(host::Random::Range(0, n))];
                // One record naming both clubs is booked with each of them, so a fixture costs two
                // calls.
                const FinanceController::FixtureRevenue match{false, 0, 0, host::Random::Range(2000, 60000), true, home, away};
                home->GetFinanceController().AddFixtureRevenue(match);
                away->GetFinanceController().AddFixtureRevenue(match);
            }
            WeeklyClose(world.clubs);
        }
        // Runs after the last weekly close. Health is adjusted last, once costs, tax and dividends
        // have been processed.
        for (Club* club : world.clubs) {
            FinanceController& finance = club->GetFinanceController();
            finance.ProcessEndOfSeasonCosts(false);
            finance.ProcessTaxAndDividends(false);
            finance.AdjustFinancialHealth();
        }
        benchmark::DoNotOptimize(world.clubs.back()->GetFinanceController()._balance);
    }
}
BENCHMARK(BM_SeasonOfFinanceWork)->Unit(benchmark::kMillisecond);

} // namespace
