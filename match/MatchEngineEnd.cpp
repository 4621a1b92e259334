#include "match/MatchEngine.h"

#include "competitions/Fixture.h"

// Minimal bodies until the match end, the shoot-out decision and the quick simulation are built.

void MatchEngine::MatchEnded()
{
    _activeFixture->_played = true;
    _matchActive = false;
    MatchEnded_Event.Invoke();
    EndOfMatch_Event.Invoke();
}

bool MatchEngine::QuickSimFixture(Fixture& /*fixture*/, bool /*forceLoss*/) { return false; }

int MatchEngine::DebugSkipSim(Fixture& /*fixture*/) { return 0; }

void MatchEngine::PenaltyShootout()
{
    PenaltyShootout_Event.Invoke();
    _teamOnBall = 1;
    _stateIndex = 1;
    _isShootOut = true;
}

int MatchEngine::GetRemainingPenalties(int team) const
{
    const int away = team == 1 ? 1 : 0;
    return 5 + away - (_stateIndex + away) / 2;
}

void MatchEngine::ResetMatchData()
{
    _hGoals = 0;
    _aGoals = 0;
    _activeCounter = 0;
    _inInjuryTime = false;
    _isShootOut = false;
    _stateIndex = 1;
    _freekickGiven = false;
    _penaltyGiven = false;
    _cornerGiven = false;
    _reboundShot = false;
    MatchDur = 900;
    ExtraTimeDur = 300;
    _halfTime = 450;
    _foulsInHalf = 0;
    _forceLoss = false;
}

void MatchEngine::ShootoutDecision()
{
    // Five kicks each, then the match ends whatever the tallies.
    if (_stateIndex >= 10) {
        _activeFixture->_homeScore += _activeFixture->_homePenalties;
        _activeFixture->_awayScore += _activeFixture->_awayPenalties;
        MatchEnded();
        return;
    }
    ++_stateIndex;
}

void MatchEngine::BookFixtureRevenue() {}
