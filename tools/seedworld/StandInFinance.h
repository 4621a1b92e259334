#pragma once

#include "model/Staff.h"
#include "tools/seedworld/SeedClub.h"
#include "tools/seedworld/SeedPlayer.h"
#include "tools/seedworld/SeedRandom.h"

#include <vector>

// The game's money rules that the seed must already satisfy, followed as written: budgets,
// first staff wages. They stand in for FinanceController::CalculateBudgets and
// StaffController::InitialiseWages until the tool can call the game's own.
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
    static int32_t StandInInitialiseWage(const Staff& staff, const SeedClub& club);
    // The first wage and the minimum fee of a player at his club through the game's own rules, with
    // the squad status the generator gives him; the wage draws from the host's random source.
    static void PricePlayerAtClub(SeedPlayer& player, SeedClub& club, SquadStatus status);
    // A plausible last season for the "last year" figures.
    static void EstimateLastSeason(SeedClub& club, int squadWages);

    static float ExpectationsModifier(const SeedClub& club);
};
