/*
 * Neutral defaults for a competition that overrides nothing: results and messages are ignored,
 * there is no extra time and the home club keeps the gate.
 */
#include "competitions/Competition.h"

void Competition::ReportMatchResult(Fixture& /*fixture*/) {}

void Competition::CheckForCompetitionMessages(int32_t /*result*/, Fixture& /*fixture*/, int32_t /*ourStanding*/,
                                              Club* /*opponent*/, int32_t /*opponentStanding*/)
{
}

bool Competition::GoToExtraTime(const Fixture& /*fixture*/)
{
    return false;
}

int32_t Competition::GetRevenueType(const Fixture& /*fixture*/)
{
    return 0;
}
