#pragma once

#include "model/Staff.h"
#include "tools/seedworld/SeedClub.h"
#include "tools/seedworld/SeedPlayer.h"
#include "tools/seedworld/SeedRandom.h"

#include <vector>

// The game's money rules that the seed must already satisfy: the budgets, the first wages and the
// minimum fees are the game's own (FinanceController, Player), and so are the first staff wages
// (the rule of StaffController::InitialiseWages).
class StandInFinance {
public:
    static int32_t RoundToSignificantFigure(double amount);
    // Draws the health and a balance inside its band (the game's threshold and health).
    static void DrawHealthAndBalance(SeedClub& club, SeedRandom& random);
    // The game's budgets of every club, over the built-in leagues the plan follows.
    static void StandInCalculateBudgets(std::vector<SeedClub>& clubs);
    // The first wage a new game gives the holder at his club.
    static int32_t StandInInitialiseWage(const Staff& staff, const SeedClub& club);
    // The first wage and the minimum fee of a player at his club through the game's own rules, with
    // the squad status the generator gives him; the wage draws from the host's random source.
    static void PricePlayerAtClub(SeedPlayer& player, SeedClub& club, SquadStatus status);
};
