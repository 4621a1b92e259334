#include "app/GameServices.h"

#include "competitions/CompetitionsService.h"
#include "simulation/SimulationService.h"

void GameServices::Install()
{
    CompetitionsService::Register();
    SimulationService::Install();
}
