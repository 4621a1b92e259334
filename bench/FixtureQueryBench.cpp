#include <benchmark/benchmark.h>

#include "competitions/FixtureManager.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSeasonFixtures = 17000;
constexpr int kClubs = 875;

// A season's store of fixtures, each made between other allocations as the generator and the
// draws make them, so that the store's fixtures lie scattered over the heap; the first half played.
class SeasonStore {
public:
    SeasonStore()
    {
        FixtureManager::HardReset();
        FixtureManager::FixtureList fixtures;
        const host::Date start{2020, 7, 1};
        for (int i = 0; i < kSeasonFixtures; ++i) {
            auto fixture = std::make_unique<Fixture>();
            fixture->_compID = "E_" + std::to_string(i % 40);
            fixture->_homeTeamID = i % kClubs;
            fixture->_awayTeamID = (i * 7 + 1) % kClubs;
            fixture->_matchDate = start.AddDays(i * 320 / kSeasonFixtures);
            fixture->_played = i < kSeasonFixtures / 2;
            fixtures.push_back(std::move(fixture));
            m_clutter.push_back(std::make_unique<std::string>(200, 'x'));
        }
        FixtureManager::AddFixtures(std::move(fixtures));
    }
    ~SeasonStore() { FixtureManager::HardReset(); }

private:
    std::vector<std::unique_ptr<std::string>> m_clutter;
};

// Asked for each squad of every match: the user's club's last ten results.
void BM_FixtureLastTenForClub(benchmark::State& state)
{
    SeasonStore store;
    int32_t club = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FixtureManager::GetLastXFixturesForClub(club, 10));
        club = (club + 1) % kClubs;
    }
}

// Asked several times a day: the day's fixtures.
void BM_FixturesForDate(benchmark::State& state)
{
    SeasonStore store;
    const host::Date day{2020, 9, 12};
    for (auto _ : state) benchmark::DoNotOptimize(FixtureManager::GetFixturesForDate(day));
}

BENCHMARK(BM_FixtureLastTenForClub)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FixturesForDate)->Unit(benchmark::kMicrosecond);

} // namespace
