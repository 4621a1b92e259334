/*
 * Sets up a watched match, turns frame time into ticks and moves the match through its periods.
 * PrepFixture must succeed before StartMatch activates the clock; then Update feeds Step, which
 * lets MatchFrame play at most one tick a frame. When _matchTicks first meets _halfTime,
 * MatchFrame draws added time and moves that limit; at the second meeting HalfTime opens the next
 * period, starts the shoot-out or ends the match. _stateIndex numbers the periods 1 to 4 and, once
 * _isShootOut is set, the kicks.
 */
#include "match/MatchEngine.h"

#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/core/Time.h"
#include "model/Club.h"
#include "model/MatchSquad.h"
#include "model/Player.h"
#include "model/SavedPart.h"
#include "model/SavedParts.h"
#include "model/Utils.h"
#include "simulation/SquadController.h"

#include <algorithm>
#include <cstdio>

namespace {

// The tick at which each period's clock stops while its added time is played.
int PeriodEndTick(int ticks)
{
    // Meant for added time, when the highest period end reached is the one being extended: tick
    // 463 gives 450, tick 912 gives 900.
    if (ticks >= 1200) return 1200;
    if (ticks >= 1050) return 1050;
    if (ticks >= 900) return 900;
    return 450;
}

std::string TwoDigits(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

MatchSquad* MatchSquadOf(Club* club)
{
    return club ? &club->_squadController->GetMatchSquad() : nullptr;
}

} // namespace

void MatchEngine::Install()
{
    // Static, so the registered part lives on after this call returns.
    static ResetOnlyPart engine("MatchEngine", &MatchEngine::HardReset);
    SavedParts::Register(engine);
}

void MatchEngine::HardReset() { onFormationChange.Clear(); }

void MatchEngine::PrepFixture(Fixture& fixture)
{
    MatchSquad* home = MatchSquadOf(fixture._homeTeam);
    MatchSquad* away = MatchSquadOf(fixture._awayTeam);
    if (!home || !away) {
        // A placeholder whose draw has not named both clubs yet: it stays unplayed.
        host::Log::Error("Cannot prepare a fixture without both clubs: " + fixture._compID + " game " +
                         std::to_string(fixture._gameID));
        return;
    }
    if (fixture._fixtureType == FixtureType::Friendly) subCount = 7;
    _teams = {home, away};
    _activeFixture = &fixture;
    // The live screen's road: this match is watched.
    m_recordMoments = true;
    ClearMoments();
    for (Club* club : {fixture._homeTeam, fixture._awayTeam}) club->_squadController->StoreMatchLineup();
    // Line-up, staff and winning run may have changed since the last match.
    for (MatchSquad* squad : _teams) squad->ResetStaffMod();
    UpdateGamePlans(0);
    UpdateGamePlans(1);
    for (int32_t& frame : _nextSubFrame) frame = host::Random::Range(550, 850);
    for (MatchSquad* squad : _teams)
        for (Player* player : squad->_activePlayers)
            if (player) player->NewMatchRating();
    KickOff(0);
    // Counter and statistics are cleared after KickOff, so nothing its possession change or event
    // does to them carries into the first tick.
    _activeCounter = 0;
    _tickDelay = _realMatchLength / 900.0f;
    for (MatchSquad* squad : _teams) squad->_stats.Clear();
    _isNeutral = CompetitionManager::GetRevenueType(fixture) == 2;
    BookFixtureRevenue();
    _playerMeddlingCost = 0;
    m_loggedFaults = 0;
    _matchPrepped = true;
}

void MatchEngine::SetSpeed(MatchSpeed level)
{
    _speed = level;
    switch (level) {
    case MatchSpeed::Slow: _realMatchLength = 150.0f; break;
    case MatchSpeed::Normal: _realMatchLength = 100.0f; break;
    case MatchSpeed::Fast: _realMatchLength = 40.0f; break;
    case MatchSpeed::Ultra: _realMatchLength = 20.0f; break;
    default: _realMatchLength = 100.0f; break;
    }
    // Seconds per tick, effective even in mid-match: Normal gives 100 / 900, about 0.11.
    _tickDelay = _realMatchLength / 900.0f;
}

void MatchEngine::StartMatch()
{
    if (_matchPrepped) _matchActive = true;
}

// Calls MatchFrame directly, so pauses and delays do not hold it up. The loop ends when MatchEnded
// clears _matchActive.
void MatchEngine::SkipToEnd()
{
    SkipMatch_Event.Invoke();
    while (_matchActive) MatchFrame();
}

void MatchEngine::Update() { Step(host::Time::deltaTime); }

void MatchEngine::Step(float frameSeconds)
{
    // Pauses are counted: each Pause needs its own Resume. A pending delay does not run down
    // meanwhile.
    if (_matchPaused > 0) return;
    if (_delay > 0.0f) {
        _delay -= frameSeconds;
        if (_delay > 0.0f) return;
        _delay = 0.0f;
    }
    if (!_matchActive) return;
    _timeSinceLastUpdate += frameSeconds;
    if (_timeSinceLastUpdate > _tickDelay) MatchFrame();
}

void MatchEngine::MatchFrame()
{
    if (_isShootOut) {
        // Home takes the odd kicks. The clock is not reset: the screen paces the kicks itself.
        _teamOnBall = (_stateIndex + 1) % 2;
        ShootoutPenalty();
        ShootoutDecision();
        return;
    }
    _teams[_teamOnBall]->_stats._possession += 1.0f;
    MatchUpdate();
    MatchUpdated_Event.Invoke();
    // The surplus over _tickDelay is dropped, so a slow frame causes no burst of ticks.
    _timeSinceLastUpdate = 0.0f;
    ++_matchTicks;
    ApplyGamePlanTimer(0);
    ApplyGamePlanTimer(1);
    if (_ballLoc.y >= 10 && _ballLoc.y <= 17) QuietCommentaryEvent.Invoke(_teams[0], _teams[1], _matchTicks);
    // With 16 added ticks, tick 450 finds the flag clear and moves the limit to 466; tick 466
    // finds it set and ends the half.
    if (_matchTicks != _halfTime) return;
    if (_inInjuryTime) {
        _inInjuryTime = false;
        _foulsInHalf = 0;
        HalfTime();
    } else {
        _inInjuryTime = true;
        DrawAddedTime();
    }
}

// Range leaves out its upper bound: 12 first-half fouls give n = 5, a draw of 1 to 4 and so 8 to
// 32 ticks. As n is at least 2, the limit moves by at least 8.
void MatchEngine::DrawAddedTime()
{
    int n = 0;
    if (_stateIndex == 1 || _stateIndex == 2) n = _foulsInHalf / 6 + 3;
    else if (_stateIndex == 3) n = _foulsInHalf / 8 + 2;
    else if (_stateIndex == 4) n = _foulsInHalf / 10 + 2;
    else return;
    _injuryTimeAmount = 8 * host::Random::Range(1, n);
    _halfTime += _injuryTimeAmount;
}

void MatchEngine::KickOff(int teamRef)
{
    const MatchSquad* squad = _teams[teamRef];
    Player* taker = nullptr;
    // From the highest slot down, leaving out the keeper; the taker stays null when no outfield
    // player is left.
    for (int slot = SlotCount - 1; slot >= 1 && !taker; --slot) taker = squad->_activePlayers[slot];
    SwitchPossession(taker, 10, 14);
    Kickoff_Event.Invoke();
}

// Sets the clock back to the nominal end: a first half that ran to tick 466 resumes at 450, so
// added time does not shorten the next period.
void MatchEngine::EndRegularPeriod(int half, int ticks, int nextHalfTime, int kickoff)
{
    _matchTicks = static_cast<int16_t>(ticks);
    _halfTime = nextHalfTime;
    _kickoff = kickoff;
    EndOfHalf_Event.Invoke(half);
}

// The score must reach the fixture before GoToExtraTime, which is handed nothing else.
bool MatchEngine::EndOfNinety(int ticks, int nextHalfTime)
{
    _matchTicks = static_cast<int16_t>(ticks);
    _halfTime = nextHalfTime;
    _activeFixture->_homeScore = _hGoals;
    _activeFixture->_awayScore = _aGoals;
    return CompetitionManager::GoToExtraTime(*_activeFixture);
}

void MatchEngine::HalfTime()
{
    switch (_stateIndex) {
    case 1: EndRegularPeriod(1, 450, 900, 1); break;
    case 2:
        if (EndOfNinety(900, 1050)) {
            _kickoff = 0;
            MatchDur += ExtraTimeDur;
            EndOfHalf_Event.Invoke(2);
        } else {
            MatchEnded();
        }
        break;
    case 3: EndRegularPeriod(3, 1050, 1200, 1); break;
    case 4:
        if (EndOfNinety(1200, 450)) {
            EndOfHalf_Event.Invoke(4);
            PenaltyShootout();
            return; // the shoot-out counts its kicks from 1
        }
        MatchEnded();
        break;
    default: break;
    }
    // Moved on only after the period's events, whose listeners still see the old number.
    ++_stateIndex;
}

MatchStats& MatchEngine::GetTeamStats(bool homeTeam) const { return _teams[homeTeam ? 0 : 1]->_stats; }

PitchCoord MatchEngine::GetBallPos(bool teamRelative) const
{
    if (teamRelative || _teamOnBall == 0) return _ballLoc;
    // Half a turn of the 21 by 29 grid: (4, 25) becomes (16, 3).
    return PitchCoord(20 - _ballLoc.x, 28 - _ballLoc.y);
}

int16_t MatchEngine::GetMatchTime() const
{
    // A tick is six seconds; in added time the result stays at the period's end, so tick 463 gives
    // 2700.
    if (!_inInjuryTime || _matchTicks < 450) return static_cast<int16_t>(6 * _matchTicks);
    return static_cast<int16_t>(6 * PeriodEndTick(_matchTicks));
}

std::string MatchEngine::GetMatchTimeString(bool abbr) const
{
    const int ticks = _matchTicks;
    if (abbr) {
        if (!_inInjuryTime) return std::to_string(ticks / 10 + 1) + "\"";
        if (ticks < 450) return std::string();
        const int end = PeriodEndTick(ticks);
        // Tick 463 reads 45"+2, the second added minute being under way.
        return std::to_string(end / 10) + "\"+" + std::to_string((ticks - end) / 10 + 1);
    }
    const std::string minutes = std::to_string(ticks / 10);
    const std::string seconds = TwoDigits(6 * ticks % 60);
    if (!_inInjuryTime) return minutes + ":" + seconds;
    return Utils::StringFormat("{0}:{1}(+{2})", minutes, seconds, _injuryTimeAmount / 10);
}

int MatchEngine::GetRemainingMatchDurationInMinutes() const { return std::max((MatchDur - _matchTicks) / 10, 0); }

float MatchEngine::GetSquadModifier(int teamIndex) const
{
    MatchSquad* squad = _teams[teamIndex];
    int occupied = 0;
    // Each outfield slot is worth 0.1. Nine home players off the ball with the counter running
    // give 0.9 * 0.95 * 1.025, about 0.88, before the staff modifier.
    for (int slot = 1; slot < SlotCount; ++slot) occupied += squad->_activePlayers[slot] ? 1 : 0;
    float m = 0.1f * static_cast<float>(occupied);
    if (teamIndex != _teamOnBall && _activeCounter > 0) m *= 0.95f;
    if (teamIndex == 0 && !_isNeutral) m *= 1.025f;
    return squad->GetStaffMod() * m;
}

float MatchEngine::CatchupMod(int team) const
{
    // Zero until the side leads by three goals: a lead of 3 gives 6.6, of 4 gives 8.8.
    const int lead = team == 0 ? _hGoals - _aGoals : _aGoals - _hGoals;
    return lead >= 3 ? 2.2f * static_cast<float>(lead) : 0.0f;
}
