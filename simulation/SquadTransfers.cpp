#include "simulation/SquadController.h"

void SquadController::Hire(Player* /*hiree*/, int32_t /*wage*/, int32_t /*fee*/, int /*term*/,
                           int32_t /*withAlternateSigningOnFee*/)
{
}

void SquadController::ReleasePlayer(Player* /*firee*/, bool /*severance*/, Club* /*movingToClub*/, int32_t /*feePaid*/) {}

void SquadController::ForceReleaseSurplus() {}

void SquadController::ResetTransferStates() {}

void SquadController::TransferWindowUpdate(int /*searchDay*/) {}

int SquadController::GetTargetTransferRating(bool /*premBooster*/) const { return 0; }

bool SquadController::CanTransferListPlayer(const Player* /*player*/) const { return true; }

std::vector<Player*> SquadController::GetSurplusAndReservePlayers() const { return {}; }
