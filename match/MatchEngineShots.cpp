#include "match/MatchEngine.h"

#include "model/MatchSquad.h"

// Minimal bodies until the shot, save and set-piece rules are built: every shot is held by the
// keeper's side, which takes a goal kick.

namespace {

Player* FirstOccupied(const MatchSquad* squad)
{
    for (Player* player : squad->_activePlayers)
        if (player) return player;
    return nullptr;
}

} // namespace

void MatchEngine::Shoot(int /*distance*/)
{
    _reboundShot = false;
    ShotMade_Event.Invoke(_currentPlayer, false, ShotType::ShortShot, false);
    SwitchPossession(FirstOccupied(_teams[OOPIndex()]), 10, 28);
}

void MatchEngine::KeeperSave(bool /*allowCommentary*/, ShotType /*shotType*/, Player* /*striker*/) {}

void MatchEngine::Parry(PitchCoord /*parryLoc*/) {}

void MatchEngine::Cross() { Shoot(29 - _ballLoc.y); }

void MatchEngine::Corner() { _cornerGiven = false; }

void MatchEngine::FreeKick()
{
    _freekickGiven = false;
    CheckForChallenge(1, true);
}

void MatchEngine::Penalty()
{
    _penaltyGiven = false;
    Shoot(4);
}

void MatchEngine::ShootoutPenalty() { _penaltyGiven = false; }

void MatchEngine::GoalScored(Player* scorer, ShotType shotType)
{
    if (_teamOnBall == 0) ++_hGoals;
    else ++_aGoals;
    GoalScored_Event.Invoke(scorer, shotType);
    _kickoff = OOPIndex();
}

void MatchEngine::CheckGoalAchievements(Player* /*scorer*/, ShotType /*shotType*/) {}
