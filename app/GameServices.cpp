#include "app/GameServices.h"

#include "competitions/CompetitionManagerLink.h"
#include "simulation/SimulationService.h"

void GameServices::Install()
{
    CompetitionManagerLink::Register();
    SimulationService::Install();
}
