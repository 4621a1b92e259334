#include "tools/seedworld/StandInFinance.h"

#include "model/Club.h"
#include "model/DateManager.h"
#include "model/Utils.h"
#include "simulation/StaffRules.h"

#include <algorithm>
#include <cmath>

int32_t StandInFinance::RoundToSignificantFigure(double amount)
{
    return static_cast<int32_t>(Utils::RoundToSignificantFigure(amount));
}

void StandInFinance::DrawHealthAndBalance(SeedClub& club, SeedRandom& random)
{
    const int roll = random.Range(0, 100);
    const int health = roll < 10 ? 1 : roll < 35 ? 2 : roll < 85 ? 3 : roll < 95 ? 4 : 5;
    club.Finance().Initialise(club.record.get());
    const int64_t t = club.Finance().GetThreshold();
    const int64_t limit = 999999999;
    int64_t low, high;
    switch (health) {
    case 1: low = 3 * t + 1; high = 5 * t; break;
    case 2: low = 3 * t / 2 + 1; high = 3 * t; break;
    // The fair band reaches down to -1.5 x threshold, but a club drawn fair starts solvent: only
    // the poor bands begin in debt, so no "Okay" club hands a new manager a huge overdraft.
    case 3: low = 0; high = 3 * t / 2; break;
    case 4: low = -3 * t + 1; high = -3 * t / 2; break;
    default: low = -5 * t; high = -3 * t; break;
    }
    low = std::clamp(low, -limit, limit);
    high = std::clamp(high, -limit, limit);
    const double unit = random.Range(0.0f, 1.0f);
    const int64_t balance = low + static_cast<int64_t>(unit * static_cast<double>(high - low));
    club.Finance()._balance = static_cast<int32_t>(balance);
    club.Finance()._financialHealth = static_cast<int8_t>(club.Finance().GetCurrentFinancialHealth());
}

void StandInFinance::StandInCalculateBudgets(std::vector<SeedClub>& clubs)
{
    // The club rules band the expected rank and the budgets find the television peers through the
    // built-in leagues, which the seed's plan follows.
    std::vector<Club*> records;
    records.reserve(clubs.size());
    for (SeedClub& club : clubs) records.push_back(club.record.get());
    // A new game runs the same budget pass over the seed: twice here, so the seed is what that
    // pass leaves unchanged (last season's television figure included).
    for (int pass = 0; pass < 2; ++pass) FinanceController::CalculateAllBudgets(records);
}

int32_t StandInFinance::StandInInitialiseWage(const Staff& staff, const SeedClub& club)
{
    return StaffRules::FirstWage(staff, club.clubRating, club.Finance().GetTotalWageBudget());
}

void StandInFinance::PricePlayerAtClub(SeedPlayer& player, SeedClub& club, SquadStatus status)
{
    // The rules read the club's rating, the player's status and the game date: set them for the
    // call, leaving the stored status (None until the game's squad rules assess him) as it was.
    Club& record = *club.record;
    const int32_t cachedRating = record._clubRating;
    const SquadStatus storedStatus = player._squadStatus;
    const host::Date today = DateManager::gameDate;
    record._clubRating = club.clubRating;
    player._squadStatus = status;
    player._currentClub = &record;
    DateManager::gameDate = DateManager::GetGameStartDate();

    player._wage(player.GetWageEstimateForClub(&record));
    player._listedValue = player.GetMinTransferFee(false);

    DateManager::gameDate = today;
    player._currentClub = nullptr;
    player._squadStatus = storedStatus;
    record._clubRating = cachedRating;
}
