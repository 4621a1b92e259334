#pragma once

// Whether to ask the user to rate the app after a success of the user's club; the rating package
// (host::RatingPrompt) keeps the counters that decide it. The scene's rating pop-up is the
// screens': whether one exists is the screen server's answer, whether it shows is
// ShownPopUps::showingRatingPopUp.
class RateAppManager {
public:
    // Marks the question pending when the package allows it and the scene has a pop-up to ask it;
    // several successes before it is asked make one question.
    static void RateOurApp();
    static bool CanRateOurApp();
    static bool IsRatingPending() { return ratingPending; }
    // The pending question is asked: the rating pop-up is brought in.
    static void DoRateOurApp();
    // The scene's pop-up is on screen; a flag left by a pop-up of an earlier scene counts for nothing.
    static bool IsShowingRatingPopUp();

    static inline bool ratingPending = false;
};
