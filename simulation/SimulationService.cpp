#include "simulation/SimulationService.h"

#include "model/Club.h"
#include "model/DateManager.h"
#include "simulation/DaySteps.h"
#include "model/SavedPart.h"
#include "model/SavedParts.h"
#include "simulation/GameController.h"
#include "simulation/JobManager.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"
#include "simulation/YouthManager.h"

namespace {

// The simulation's registries, emptied with the world; they keep no files.
struct ResetOnlyPart : SavedPart {
    ResetOnlyPart(const char* name, void (*reset)()) : SavedPart(name), reset(reset) {}
    void HardReset() override { reset(); }
    void (*reset)();
};

} // namespace

void SimulationService::Install()
{
    static SimulationService service;
    if (!SimulationLink::IsSet()) SimulationLink::Set(&service);
    static ResetOnlyPart jobs("Jobs", &JobManager::HardReset);
    static ResetOnlyPart youth("Youth", &YouthManager::HardReset);
    SavedParts::Register(jobs);
    SavedParts::Register(youth);
    // Once per program: the bodies stay registered across careers.
    if (!DaySteps::HasBody("AdvanceDate")) GameController::RegisterDaySteps();
    DateManager::DailyUpdates = [] {
        DayState state;
        state.controller = GameController::Instance;
        state.date = DateManager::gameDate;
        DaySteps::RunCalendar(state);
    };
}

std::shared_ptr<StaffController> SimulationService::CreateStaffController() { return std::make_shared<StaffController>(); }

std::shared_ptr<SquadController> SimulationService::CreateSquadController() { return std::make_shared<SquadController>(); }

void SimulationService::StaffControllerInitialise(Club& club)
{
    if (club._staffController) club._staffController->Initialise(club);
}

void SimulationService::SquadControllerInitialise(Club& club)
{
    if (club._squadController) club._squadController->Initialise(club);
}

const std::vector<Player*>& SimulationService::SquadControllerGetAllPlayers(const Club& club)
{
    static const std::vector<Player*> none;
    return club._squadController ? club._squadController->allPlayers : none;
}

Staff* SimulationService::StaffControllerGetStaffMember(Club& club, StaffType type)
{
    return club._staffController ? club._staffController->GetStaffMember(type) : nullptr;
}

bool SimulationService::GameControllerExists() { return GameController::Instance != nullptr; }

Club* SimulationService::GameControllerGetMyClub()
{
    return GameController::Instance ? GameController::Instance->_myClub : nullptr;
}

TRVUser* SimulationService::GameControllerGetCurrentUser()
{
    return GameController::Instance ? GameController::Instance->_currentUser : nullptr;
}

void SimulationService::YouthManagerRemoveYouth(Player& player) { YouthManager::RemoveYouth(player); }


void SimulationService::GameControllerCreate() { GameController::Create(); }


