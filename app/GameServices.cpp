/*
 * Runs the registrations of the simulation's parts in one go, then refuses to start the game while
 * a day step is still without a body.
 */
#include "app/GameServices.h"

#include "competitions/CompetitionManager.h"
#include "competitions/FixturesPart.h"
#include "markets/staff/StaffTransferMarket.h"
#include "markets/transfers/TransferMarket.h"
#include "match/MatchEngine.h"
#include "messages/MailManager.h"
#include "messages/MessageParts.h"
#include "messages/TickerTapeList.h"
#include "services/RewardsList.h"
#include "simulation/ConstructionController.h"
#include "simulation/DaySteps.h"
#include "simulation/GameController.h"
#include "simulation/JobManager.h"
#include "simulation/YouthManager.h"

#include <stdexcept>

void GameServices::Install()
{
    FixturesPart::Register();
    CompetitionManager::RegisterDaySteps();
    GameController::Install();
    ConstructionController::Install();
    JobManager::Install();
    YouthManager::Install();
    TransferMarket::Install();
    StaffTransferMarket::Install();
    MatchEngine::Install();
    MessageParts::Register();
    MailManager::RegisterDaySteps();
    TickerTapeList::RegisterDaySteps();
    RewardsList::Register();
    // Every folder has registered its day steps: a row without a body is a fault of the build.
    const std::vector<std::string> missing = DaySteps::Missing();
    // The check stands after the last registration, since a call above may supply the body; moved
    // up, it would name steps still to be registered. The message names the first gap alone, so a
    // second one shows at the next start.
    if (!missing.empty()) throw std::logic_error("The day step " + missing.front() + " has no body");
}
