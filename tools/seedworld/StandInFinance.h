#pragma once

#include "model/Staff.h"
#include "tools/seedworld/SeedClub.h"
#include "tools/seedworld/SeedPlayer.h"
#include "tools/seedworld/SeedRandom.h"

#include <vector>

// The game's money rules that the seed must already satisfy, followed as written: budgets,
// first wages and the minimum fee. They stand in for FinanceController::CalculateBudgets,
// Player::GetWageEstimateForClub, StaffController::InitialiseWages and Player::UpdateValue
// until the tool can call the game's own.
class StandInFinance {
public:
    static int32_t RoundToSignificantFigure(double amount);
    static int FinancialTier(const SeedClub& club) { return club.record->_tier < 5 ? club.record->_tier : 5; }
    static int64_t Threshold(const SeedClub& club);
    // 1 very good .. 5 very poor, from the balance against the threshold.
    static int HealthForBalance(int64_t balance, int64_t threshold);

    // Draws the health and a balance inside its band.
    static void DrawHealthAndBalance(SeedClub& club, SeedRandom& random);
    // Budgets of every club: television money from the peers' fanbases, then wage and transfer budgets.
    static void StandInCalculateBudgets(std::vector<SeedClub>& clubs);
    static int32_t StandInGetWageEstimateForClub(const SeedPlayer& player, const SeedClub& club, SeedRandom& random);
    static int32_t StandInInitialiseWage(const Staff& staff, const SeedClub& club);
    // The minimum fee of an unlisted player at his club, with his squad status (1..4).
    static int32_t StandInMinTransferFee(const SeedPlayer& player, const SeedClub& club, int squadStatus);
    // A plausible last season for the "last year" figures.
    static void EstimateLastSeason(SeedClub& club, int squadWages);

    static float ExpectationsModifier(const SeedClub& club);
    static int32_t AverageWage(const SeedClub& club);
};
