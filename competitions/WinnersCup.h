#pragma once

#include "competitions/Competition.h"

// A national super cup: one match, decided by extra time and penalties when level. Stateless
// between calls; the registry makes a fresh one per request.
class WinnersCup : public Competition {
public:
    void ReportMatchResult(Fixture& fixture) override;
    bool GoToExtraTime(const Fixture& fixture) override;
    int32_t GetCurrentRound() const { return _currentRound; }

    int32_t _currentRound = 1;
};
