#include "services/RateAppManager.h"

#include "host/core/RatingPrompt.h"
#include "model/ScreenRequests.h"

void RateAppManager::RateOurApp()
{
    if (CanRateOurApp()) ratingPending = true;
}

void RateAppManager::DoRateOurApp()
{
    ratingPending = false;
    ScreenRequests::Post(ScreenRequest::RatingPrompt{});
}

bool RateAppManager::CanRateOurApp() { return host::RatingPrompt::Current().ConditionsMet(); }
