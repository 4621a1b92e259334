#pragma once

// Whether to ask the user to rate the app after a success of the user's club; the rating package
// (host::RatingPrompt) keeps the counters that decide it.
class RateAppManager {
public:
    // Marks the question pending when the package allows it. Will also need the scene's rating
    // pop-up, which the message queue then shows at its turn.
    static void RateOurApp();
    static bool CanRateOurApp();
    static bool IsRatingPending() { return ratingPending; }
    // The pending question is asked: the rating prompt is posted to the screens.
    static void DoRateOurApp();

    static inline bool ratingPending = false;
};
