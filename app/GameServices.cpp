#include "app/GameServices.h"

#include "competitions/CompetitionsService.h"
#include "match/MatchEngine.h"
#include "match/MatchLink.h"
#include "messages/MailManager.h"
#include "messages/MessageParts.h"
#include "messages/TickerTapeList.h"
#include "simulation/SimulationService.h"

void GameServices::Install()
{
    CompetitionsService::Register();
    SimulationService::Install();
    MatchEngine::Install();
    MatchLink::Register();
    MessageParts::Register();
    MailManager::RegisterDaySteps();
    TickerTapeList::RegisterDaySteps();
}
