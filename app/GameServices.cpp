#include "app/GameServices.h"

#include "competitions/CompetitionsService.h"
#include "match/MatchEngine.h"
#include "match/MatchLink.h"
#include "messages/MessagesService.h"
#include "services/RewardsList.h"
#include "simulation/SimulationService.h"

void GameServices::Install()
{
    CompetitionsService::Register();
    SimulationService::Install();
    MatchEngine::Install();
    MatchLink::Register();
    MessagesService::Install();
    RewardsList::Register();
}
