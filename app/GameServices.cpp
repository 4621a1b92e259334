#include "app/GameServices.h"

#include "markets/StaffTransferMarket.h"
#include "markets/TransferMarket.h"
#include "competitions/CompetitionManager.h"
#include "competitions/FixturesPart.h"
#include "match/MatchEngine.h"
#include "match/MatchLink.h"
#include "messages/MessagesService.h"
#include "services/RewardsList.h"
#include "simulation/SimulationService.h"

void GameServices::Install()
{
    FixturesPart::Register();
    CompetitionManager::RegisterDaySteps();
    SimulationService::Install();
    TransferMarket::RegisterDaySteps();
    StaffTransferMarket::RegisterDaySteps();
    MatchEngine::Install();
    MatchLink::Register();
    MessagesService::Install();
    RewardsList::Register();
}
