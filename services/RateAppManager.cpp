#include "services/RateAppManager.h"

#include "host/core/RatingPrompt.h"

void RateAppManager::RateOurApp()
{
    if (CanRateOurApp()) ratingPending = true;
}

bool RateAppManager::CanRateOurApp() { return host::RatingPrompt::Current().ConditionsMet(); }
