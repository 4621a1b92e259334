#include "match/MatchEngine.h"

#include "model/MatchSquad.h"

// Minimal bodies until the substitution, game-plan and discipline rules are built.

void MatchEngine::UpdateGamePlans(int /*team*/) { onFormationChange.Invoke(); }

void MatchEngine::ApplyGamePlanTimer(int /*team*/) {}

void MatchEngine::CheckPlannedSubstitutions() {}

void MatchEngine::UpdateFitnessAndInjuries() {}

bool MatchEngine::ProcessSubstitution(int /*teamIndex*/, bool /*activePlay*/) { return false; }

void MatchEngine::ManualSubstitution(Player* /*on*/, Player* /*off*/) {}

void MatchEngine::Foul(Player* victim, Player* fouler)
{
    ++_foulsInHalf;
    if (_ballLoc.y < 23) _freekickGiven = true;
    else _penaltyGiven = true;
    FoulEvent.Invoke(_penaltyGiven, 0, fouler, victim);
}

void MatchEngine::UpdateActiveSquad() {}

int MatchEngine::GetRemainingPlayers(const MatchSquad* squad) const { return squad->GetRemainingPlayers(); }

bool MatchEngine::CanAlterPlaystlye() const { return _stateIndex >= 2 && !_isShootOut; }
