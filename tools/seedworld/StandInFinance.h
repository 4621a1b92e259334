#pragma once

#include "model/Staff.h"
#include "tools/seedworld/SeedClub.h"
#include "tools/seedworld/SeedPlayer.h"
#include "tools/seedworld/SeedRandom.h"

#include <vector>

// The game's money rules that the seed must already satisfy: the budgets are the game's own
// (FinanceController); first wages and the minimum fee stand in for Player::GetWageEstimateForClub,
// StaffController::InitialiseWages and Player::UpdateValue until the tool can call the game's own.
class StandInFinance {
public:
    static int32_t RoundToSignificantFigure(double amount);
    // Draws the health and a balance inside its band (the game's threshold and health).
    static void DrawHealthAndBalance(SeedClub& club, SeedRandom& random);
    // The game's budgets of every club, over the planned leagues.
    static void StandInCalculateBudgets(std::vector<SeedClub>& clubs);
    static int32_t StandInGetWageEstimateForClub(const SeedPlayer& player, const SeedClub& club, SeedRandom& random);
    static int32_t StandInInitialiseWage(const Staff& staff, const SeedClub& club);
    // The minimum fee of an unlisted player at his club, with his squad status (1..4).
    static int32_t StandInMinTransferFee(const SeedPlayer& player, const SeedClub& club, int squadStatus);
    static int32_t AverageWage(const SeedClub& club);
};
