#include "app/GameServices.h"

#include "competitions/CompetitionsService.h"
#include "markets/StaffTransferMarket.h"
#include "markets/TransferMarket.h"
#include "match/MatchEngine.h"
#include "match/MatchLink.h"
#include "messages/MessagesService.h"
#include "services/RewardsList.h"
#include "simulation/SimulationService.h"

void GameServices::Install()
{
    CompetitionsService::Register();
    SimulationService::Install();
    TransferMarket::RegisterDaySteps();
    StaffTransferMarket::RegisterDaySteps();
    MatchEngine::Install();
    MatchLink::Register();
    MessagesService::Install();
    RewardsList::Register();
}
