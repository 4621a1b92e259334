#pragma once

// Morale and confidence of the user's club: the periodic checks the day loop runs.
class MoraleManager {
public:
    static void UpdateMoraleBoardReview() {}
    static void UpdateMoraleBiWeekly() {}
    static void UpdateMoraleAfterSeasonFinish() {}
};
