/*
 * Stores the reported round and asks for extra time when scores are level.
 */
#include "competitions/WinnersCup.h"

#include "competitions/Fixture.h"

void WinnersCup::ReportMatchResult(Fixture& fixture)
{
    _currentRound = fixture._round;
}

bool WinnersCup::GoToExtraTime(const Fixture& fixture)
{
    return fixture._homeScore == fixture._awayScore;
}
