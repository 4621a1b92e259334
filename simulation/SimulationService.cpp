#include "simulation/SimulationService.h"

#include "model/Club.h"
#include "model/DateManager.h"
#include "model/SavedPart.h"
#include "model/SavedParts.h"
#include "model/World.h"
#include "simulation/DaySteps.h"
#include "simulation/GameController.h"
#include "simulation/JobManager.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"
#include "simulation/YouthManager.h"

void SimulationService::Install()
{
    static SimulationService service;
    if (!CareerSimulation::IsSet()) CareerSimulation::Set(&service);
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

void SimulationService::AttachControllers(Club& club)
{
    if (!club._staffController) {
        club._staffController = std::make_shared<StaffController>();
        club._staffController->Initialise(club);
    }
    if (!club._squadController) {
        club._squadController = std::make_shared<SquadController>();
        club._squadController->Initialise(club);
    }
}

void SimulationService::ClubInitialising(Club& club) { AttachControllers(club); }

void SimulationService::NewGameClubInitialised(Club& club)
{
    club._staffController->InitialiseWages();
    club._squadController->DetermineRetirees();
}

// Each club's own set-up has run; the lenders' side of the loans needs every club's squad.
void SimulationService::ClubsLoaded()
{
    for (const auto& club : World::Clubs())
        if (club->_squadController) club->_squadController->ReregisterLoans();
}

void SimulationService::CareerLoaded() { GameController::Create(); }

void SimulationService::FindYouthAgain() { YouthManager::Load(); }

void SimulationService::YouthRemoved(Player& player) { YouthManager::RemoveYouth(player); }
