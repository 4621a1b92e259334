#include <benchmark/benchmark.h>

#include "competitions/BuiltInCompetitions.h"
#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/League.h"
#include "competitions/FixtureManager.h"
#include "host/core/GameObject.h"
#include "markets/staff/StaffTransferMarket.h"
#include "markets/transfers/TransferMarket.h"
#include "media/NewsBarNews.h"
#include "media/NewspaperPage.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"

#include <memory>
#include <string>

namespace {

constexpr int kClubs = 40;
constexpr int kPlayersPerClub = 25;
constexpr int kMovesPerDay = 60;
constexpr int kDays = 7;

// A store of clubs, each with a manager and a squad, the user at the first; every record named.
class NewsWorld {
public:
    NewsWorld()
    {
        DataManager::Instance = &m_store;
        m_store.CurrentUser = std::make_unique<TRVUser>();
        m_store.CurrentUser->_firstName = "Ann";
        m_store.CurrentUser->_lastName = "Lee";
        DateManager::SetDate(host::Date(2021, 1, 14));
        CompetitionManager::HardReset();
        for (int c = 1; c <= kClubs; ++c) AddClub(c);
        AddTopLeague();
        World::SetMyClub(m_store.world.ClubByID(1));
    }
    ~NewsWorld()
    {
        TransferMarket::HardReset();
        StaffTransferMarket::HardReset();
        FixtureManager::HardReset();
        CompetitionManager::HardReset();
        DataManager::Instance = nullptr;
    }

    // A week of moves between the clubs, and a day of fixtures.
    void AddBusyWeek()
    {
        for (int day = 0; day < kDays; ++day)
            for (int i = 0; i < kMovesPerDay; ++i) {
                Player* player = World::PlayerByID(static_cast<int32_t>(1 + (day * kMovesPerDay + i) % (kClubs * kPlayersPerClub)));
                Club* from = World::ClubByID(1 + i % kClubs);
                Club* to = World::ClubByID(1 + (i + 1) % kClubs);
                const int fee = i % 4 == 0 ? -1 : (i % 4 == 1 ? 0 : 12345 * i);
                TransferMarket::AddToGlobalTransferHistory(*player, DateManager::gameDate.AddDays(-day), from, to, fee);
            }
    }

private:
    // The clubs' league: the moves of interest are those of the user's league.
    static void AddTopLeague()
    {
        const BuiltInCompetitions::LeagueRow* row = BuiltInCompetitions::FindLeague(Country::England, 1);
        CompetitionManager::Leagues.push_back(std::make_shared<League>(
            std::string(row->id), std::string(row->displayName), std::string(row->displayNameShort), row->country,
            row->tier, kClubs, row->automaticRelegation, row->automaticPromotion, std::string(row->playoffID),
            row->playoffs, row->bottomLeague, row->splitLeague));
    }

    void AddClub(int id)
    {
        auto club = std::make_unique<Club>();
        club->_clubID = static_cast<int16_t>(id);
        club->_clubName = "Club " + std::to_string(id);
        club->_countryID = Country::England;
        club->_tier = 1;
        Club* added = m_store.world.AddClub(std::move(club));
        added->_staffController->Initialise(*added);
        added->_squadController->Initialise(*added);
        auto manager = std::make_unique<Staff>();
        manager->_staffID = static_cast<int16_t>(id);
        manager->_name = "Manager " + std::to_string(id);
        manager->_position = StaffType::Manager;
        manager->_clubID = added->_clubID;
        manager->_currentClub = added;
        added->_staffController->SetStaffMember(StaffType::Manager, manager.get());
        m_store.world.AddStaff(std::move(manager));
        for (int p = 0; p < kPlayersPerClub; ++p) {
            auto player = std::make_unique<Player>();
            player->_pID = static_cast<int16_t>((id - 1) * kPlayersPerClub + p + 1);
            player->_playerName = "Player " + std::to_string(player->_pID);
            player->_clubID = added->_clubID;
            player->SetClub(added);
            m_store.world.AddPlayer(std::move(player));
        }
    }

    DataManager m_store;
};

// Every kind's three texts and picture, one page after another.
void BM_NewspaperTexts(benchmark::State& state)
{
    NewsWorld world;
    int32_t kind = NewspaperPage::kFirstKind;
    for (auto _ : state) {
        NewspaperPage page({kind, 2, 3, -1, "E_1", 0}, kind * 3);
        benchmark::DoNotOptimize(page.GetHeadlineText());
        benchmark::DoNotOptimize(page.GetSubHeadingText());
        benchmark::DoNotOptimize(page.GetQuoteText());
        benchmark::DoNotOptimize(page.GetPicture());
        kind = kind == NewspaperPage::kLastKind ? NewspaperPage::kFirstKind : kind + 1;
    }
    state.counters["pages"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The hub's bar rebuilt on a busy day: a week of moves in the history.
void BM_NewsBarRebuild(benchmark::State& state)
{
    NewsWorld world;
    world.AddBusyWeek();
    for (auto _ : state) benchmark::DoNotOptimize(NewsBarNews::GetTransferNews());
}

BENCHMARK(BM_NewspaperTexts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewsBarRebuild)->Unit(benchmark::kMicrosecond);

} // namespace
