#pragma once

#include "competitions/Competition.h"

// Friendlies and under-23 matches. The registry makes a fresh one per request, so the round
// lasts only for the call at hand.
class Friendly : public Competition {
public:
    void Initialise();
    void ReportMatchResult(Fixture& fixture) override;
    int32_t GetCurrentRound() const { return _currentRound; }

    int32_t _currentRound = 0;
};
