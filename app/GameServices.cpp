#include "app/GameServices.h"

#include "competitions/CompetitionsService.h"
#include "match/MatchEngine.h"
#include "messages/MessagesService.h"
#include "simulation/ConstructionController.h"
#include "simulation/DaySteps.h"
#include "simulation/GameController.h"
#include "simulation/JobManager.h"
#include "simulation/YouthManager.h"

#include <stdexcept>

void GameServices::Install()
{
    CompetitionsService::Register();
    GameController::Install();
    ConstructionController::Install();
    JobManager::Install();
    YouthManager::Install();
    MatchEngine::Install();
    MessagesService::Install();
    // Every folder has registered its day steps: a row without a body is a fault of the build.
    const std::vector<std::string> missing = DaySteps::Missing();
    if (!missing.empty()) throw std::logic_error("The day step " + missing.front() + " has no body");
}
