/*
 * Keeps at most one rating question pending: a success marks it when the conditions hold, and
 * asking it posts the prompt to the screens.
 */
#include "services/RateAppManager.h"

#include "host/core/RatingPrompt.h"
#include "messages/ShownPopUps.h"
#include "model/ScreenRequests.h"

void RateAppManager::RateOurApp()
{
    if (ratingPending || !ScreenRequests::HasRatingPopUp()) return;
    if (CanRateOurApp()) ratingPending = true;
}

void RateAppManager::DoRateOurApp()
{
    // Cleared first, so without a pop-up the question is dropped.
    ratingPending = false;
    if (ScreenRequests::HasRatingPopUp()) ScreenRequests::Post(ScreenRequest::RatingPrompt{});
}

bool RateAppManager::CanRateOurApp()
{
    return host::RatingPrompt::Current().ConditionsMet();
}

bool RateAppManager::IsShowingRatingPopUp()
{
    return ScreenRequests::HasRatingPopUp() && ShownPopUps::showingRatingPopUp;
}
