/*
 * Starts at round 1, then takes over the round of each reported fixture.
 */
#include "competitions/Friendly.h"

#include "competitions/Fixture.h"

void Friendly::Initialise()
{
    _currentRound = 1;
}

void Friendly::ReportMatchResult(Fixture& fixture)
{
    _currentRound = fixture._round;
}
