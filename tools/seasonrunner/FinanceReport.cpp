/*
 * Sums up the money of all clubs once per season and turns each season into one line of text.
 * SeasonEnd reads every club's finance controller into a new row. AfterNewSeason then completes
 * that same row, so it has to follow SeasonEnd, and a line made before it lacks the count of
 * league clubs without a wage budget.
 */
#include "FinanceReport.h"

#include "model/Club.h"
#include "model/World.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int32_t kBalanceLimit = 999999999;

// Needs ascending values. The index is rounded down without interpolation: 20 values at 95 percent
// give 19 * 95 / 100 = 18.
int64_t Percentile(const std::vector<int64_t>& sorted, int percent)
{
    if (sorted.empty()) return 0;
    return sorted[(sorted.size() - 1) * static_cast<size_t>(percent) / 100];
}

} // namespace

// A club whose health is both out of range and not current counts twice in bad_health.
std::string FinanceReport::Season::Line() const
{
    std::string health;
    for (size_t i = 0; i < this->health.size(); ++i) health += (i ? "/" : "") + std::to_string(this->health[i]);
    return "finance season=" + std::to_string(season) + " balance_p5=" + std::to_string(balanceP5) +
           " balance_median=" + std::to_string(balanceMedian) + " balance_p95=" + std::to_string(balanceP95) +
           " health=" + health + " at_clamp=" + std::to_string(atClamp) + " wage_bill=" + std::to_string(wageBill) +
           " wage_budget=" + std::to_string(wageBudget) + " tv=" + std::to_string(television) +
           " gate=" + std::to_string(gate) + " non_finite=" + std::to_string(nonFinite) +
           " bad_health=" + std::to_string(healthOutOfRange + healthNotCurrent) +
           " beyond_10t=" + std::to_string(beyondTenThresholds) +
           " no_wage_budget=" + std::to_string(leagueClubsWithoutWageBudget);
}

void FinanceReport::SeasonEnd(int32_t season)
{
    Season row;
    row.season = season;
    std::vector<int64_t> balances;
    balances.reserve(World::Clubs().size());
    for (const auto& club : World::Clubs()) {
        const FinanceController& f = club->GetFinanceController();
        balances.push_back(f._balance);
        const int health = f._financialHealth;
        if (health >= 1 && health <= 5) ++row.health[static_cast<size_t>(health - 1)];
        else ++row.healthOutOfRange;
        if (health != f.GetCurrentFinancialHealth()) ++row.healthNotCurrent;
        // Widened before std::abs, because the lowest 32-bit value has no positive counterpart in
        // 32 bits.
        if (std::abs(static_cast<int64_t>(f._balance)) >= kBalanceLimit) ++row.atClamp;
        if (!std::isfinite(f._tvMoney) || !std::isfinite(f._supplementaryMoney)) ++row.nonFinite;
        // With a threshold of 1000, a balance of 10000 does not count but 10001 does, in credit or
        // in debt.
        if (std::abs(static_cast<int64_t>(f._balance)) > 10 * static_cast<int64_t>(f.GetThreshold())) ++row.beyondTenThresholds;
        row.wageBill += 52 * static_cast<int64_t>(f.GetTotalWageBill(true));
        row.wageBudget += f.GetTotalWageBudget();
        row.television += f._netTVIncome;
        row.gate += f._netGateIncome;
    }
    std::sort(balances.begin(), balances.end());
    row.balanceP5 = Percentile(balances, 5);
    row.balanceMedian = Percentile(balances, 50);
    row.balanceP95 = Percentile(balances, 95);
    m_seasons.push_back(row);
}

void FinanceReport::AfterNewSeason()
{
    // Without a finished season there is no row to complete.
    if (m_seasons.empty()) return;
    int32_t without = 0;
    for (const auto& club : World::Clubs())
        if (club->GetCurrentLeague() && club->GetFinanceController()._wageBudget <= 0) ++without;
    m_seasons.back().leagueClubsWithoutWageBudget = without;
}
