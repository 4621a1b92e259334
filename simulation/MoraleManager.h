#pragma once

class Fixture;

// Morale and confidence of the user's club: the periodic checks the day loop runs.
class MoraleManager {
public:
    static void UpdateMoraleBoardReview() {}
    static void UpdateMoraleBiWeekly() {}
    static void UpdateMoraleAfterSeasonFinish() {}
    // After a match of the user's club.
    static void UpdateMoralePostMatch(Fixture& /*fixture*/) {}
};
