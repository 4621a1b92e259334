#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "ScriptFrames.h"

#include "host/core/Log.h"
#include "messages/ManagerAdvice.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/FormationManager.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"

#include <memory>

namespace {

// A club of 40 players, a natural player or two for every slot of its manager's 4-4-2, the rest
// young or weak, rated one apart so every comparison counts.
class FortyPlayerClub {
public:
    FortyPlayerClub()
    {
        host::Log::SetMinimumLevel(host::Log::Level::Error);
        DataManager::Instance = &store;
        store.CurrentUser = std::make_unique<TRVUser>();
        DateManager::SetDate(host::Date(2020, 6, 7));
        auto made = std::make_unique<Club>();
        made->_clubID = 1;
        club = store.world.AddClub(std::move(made));
        club->_staffController->Initialise(*club);
        club->_squadController->Initialise(*club);
        auto manager = std::make_unique<Staff>();
        manager->_staffID = 1;
        manager->_position = StaffType::Manager;
        manager->_preferredFormation = FormationID::_442;
        manager->_currentClub = club;
        club->_staffController->SetStaffMember(StaffType::Manager, store.world.AddStaff(std::move(manager)));
        for (int i = 0; i < 40; ++i) {
            auto player = std::make_unique<Player>();
            player->_pID = static_cast<int16_t>(i + 1);
            player->_position = FormationManager::GetRoleForPos(FormationID::_442, i % 11);
            player->_overall = 40.0f + static_cast<float>(i % 25);
            player->_defending = player->_midfielding = player->_attacking = player->_finishing = player->_overall;
            player->_goalkeeping = player->_position == PlayingPosition::GK ? player->_overall : 0.0f;
            player->_dateOfBirth = i % 5 == 0 ? "1/1/2001" : "1/1/1992";
            player->_contractEndDate = host::Date(2021 + i % 3, 6, 30);
            Player* added = store.world.AddPlayer(std::move(player));
            added->SetClub(club);
            club->_squad._allPlayers.push_back(added);
        }
        club->_clubRating = 60;
    }
    ~FortyPlayerClub() { DataManager::Instance = nullptr; }

    DataManager store;
    Club* club = nullptr;
};

// The manager's squad analysis of a 40-player squad, as the transfer-window advice asks for it.
void BM_SquadNeedsAnalysis(benchmark::State& state)
{
    FortyPlayerClub world;
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = allocationcount::Count();
        ManagerAdvice::Analysis analysis = ManagerAdvice::Analyse(*world.club, true);
        benchmark::DoNotOptimize(analysis);
        allocations += allocationcount::Count() - before;
    }
    state.counters["allocations_per_run"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

} // namespace

BENCHMARK(BM_SquadNeedsAnalysis)->Unit(benchmark::kMicrosecond);

namespace {

// The board screen from the hub's board block and the manager's advice on the squad, each brought
// in and left, drawn by the software renderer.
constexpr const char* kAdviceScreens = "new-career\nclick Snapshot Board\nwait-for The Board - Main\nkey escape\n"
                                       "open Manager Recommendations\nsettle\nkey escape\nsettle\n";

void BM_AdviceScreenFrames(benchmark::State& state)
{
    scriptframes::Run(state, kAdviceScreens, "trv-advice-screens-bench", "new-career", state.range(0) != 1);
}

} // namespace

// Argument 0 landscape, 1 portrait.
BENCHMARK(BM_AdviceScreenFrames)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
