// Contracts of a club's players: renewals, the expired ones that end, retirements and the warnings
// to the user.
#include "simulation/SquadController.h"

void SquadController::DetermineRetirees() {}
void SquadController::FinalPlayerContractsExpiringReminder() {}
void SquadController::ResolveRemainingContracts() {}
void SquadController::SeeIfAnyPlayersWantToSignForLife() {}
void SquadController::ExtendTopPlayerDeals() {}
void SquadController::CheckOnYouthContracts(int /*month*/) {}
void SquadController::CheckForAndWarnAboutEndingContracts() {}
void SquadController::CheckForAndWarnAboutEndingContracts(Player* /*player*/, Staff* /*fromStaff*/, float /*check*/) {}
void SquadController::RenegotiateContracts() {}
void SquadController::RetirePlayers() {}
void SquadController::ResolveContracts() {}
int32_t SquadController::GetDefaultSeverence(const Player* /*player*/) { return 0; }
