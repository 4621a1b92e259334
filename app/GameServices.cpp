#include "app/GameServices.h"

#include "competitions/CompetitionManager.h"
#include "competitions/FixturesPart.h"
#include "match/MatchEngine.h"
#include "match/MatchLink.h"
#include "messages/MessagesService.h"
#include "simulation/SimulationService.h"

void GameServices::Install()
{
    FixturesPart::Register();
    CompetitionManager::RegisterDaySteps();
    SimulationService::Install();
    MatchEngine::Install();
    MatchLink::Register();
    MessagesService::Install();
}
