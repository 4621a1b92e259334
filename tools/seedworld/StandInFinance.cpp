#include "tools/seedworld/StandInFinance.h"

#include "model/Club.h"
#include "model/CompetitionsRegistry.h"
#include "model/Utils.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

float RoleShare(int role)
{
    static const float shares[] = {1.0f, 0.5f, 0.5f, 0.3f, 0.35f, 0.35f, 0.5f, 0.35f, 0.35f, 0.35f};
    return role >= 0 && role <= 9 ? shares[role] : 0.35f;
}

} // namespace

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
    case 3: low = -3 * t / 2 + 1; high = 3 * t / 2; break;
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

namespace {

// The planned leagues of the seed, as the competitions will build them: the club rules band the
// expected rank and the budgets find the television peers through them.
class PlannedLeagues : public CompetitionsRegistry {
public:
    explicit PlannedLeagues(const std::vector<SeedClub>& clubs)
    {
        for (const SeedClub& c : clubs) {
            m_leagueCount[c.Country()] = c.leagueCount;
            if (!c.IsDummy()) m_shapes[{c.Country(), c.record->_tier}] = LeagueShape{c.leagueTeams, c.promoted, c.relegated};
        }
    }
    int GetLeagueCountForCountry(Country country) override
    {
        const auto found = m_leagueCount.find(static_cast<int>(country));
        return found == m_leagueCount.end() ? 0 : found->second;
    }
    std::optional<LeagueShape> CompetitionManagerGetLeagueShape(Country country, int tier) override
    {
        const auto found = m_shapes.find({static_cast<int>(country), tier});
        if (found == m_shapes.end()) return std::nullopt;
        return found->second;
    }

private:
    std::map<int, int> m_leagueCount;
    std::map<std::pair<int, int>, LeagueShape> m_shapes;
};

} // namespace

void StandInFinance::StandInCalculateBudgets(std::vector<SeedClub>& clubs)
{
    CompetitionsRegistry* previous = CompetitionsRegistry::IsSet() ? &CompetitionsRegistry::Get() : nullptr;
    PlannedLeagues planned(clubs);
    CompetitionsRegistry::Set(&planned);
    std::vector<Club*> records;
    records.reserve(clubs.size());
    for (SeedClub& club : clubs) records.push_back(club.record.get());
    // A new game runs the same budget pass over the seed: twice here, so the seed is what that
    // pass leaves unchanged (last season's television figure included).
    for (int pass = 0; pass < 2; ++pass) FinanceController::CalculateAllBudgets(records);
    CompetitionsRegistry::Set(previous);
}

int32_t StandInFinance::AverageWage(const SeedClub& club)
{
    const int d = 31 - club.Finance()._financialHealth;
    return club.Finance()._wageBudget / ((d + 7) * 52);
}

int32_t StandInFinance::StandInGetWageEstimateForClub(const SeedPlayer& player, const SeedClub& club, SeedRandom& random)
{
    const float O = player._overall, CR = static_cast<float>(club.clubRating);
    float m, s, low, high;
    if (O > CR - 1) {
        m = random.Range(1.4f, 1.5f);
        s = random.Range(0.15f, 0.2f);
        low = 0.1f;
        high = 3.0f;
    } else {
        m = random.Range(1.2f, 1.24f);
        s = random.Range(0.05f, 0.06f);
        low = 0.15f;
        high = 1.9f;
    }
    const float v = std::max(200.0f, std::trunc(m * AverageWage(club) * std::clamp(s * (O - CR) + 1, low, high) * 0.7f));
    return RoundToSignificantFigure(v);
}

int32_t StandInFinance::StandInInitialiseWage(const Staff& staff, const SeedClub& club)
{
    const float term = std::max((staff._rating - club.clubRating) * 0.0025f, -0.03f) + 0.065f;
    const float weekly = term * club.Finance()._wageBudget / 52.0f * RoleShare(static_cast<int>(staff._position));
    return RoundToSignificantFigure(std::trunc(weekly));
}

int32_t StandInFinance::StandInMinTransferFee(const SeedPlayer& player, const SeedClub& club, int status)
{
    const float O = player._overall, P = player._potential, CR = static_cast<float>(club.clubRating);
    const float T = std::min(0, 29 - player.age) * 0.05f;
    const int d = 31 - club.Finance()._financialHealth;
    const float W = std::trunc(std::min(club.Finance()._wageBudget / ((d + 7) * 52.0f), 200000.0f));
    const int RO = static_cast<int>(std::floor(O));
    const bool star = RO > 84 || RO >= club.clubRating + 5;

    float f;
    const float Q = (O + 2 * P) / 3 - CR;
    if (status == 3)
        f = std::max(Q * 0.04f + 1, 0.04f);
    else if (O > CR)
        f = std::min(Q * 0.04f + 1 + T, 1.3f);
    else
        f = std::max(Q * 0.06f + 1 + T, 0.04f);
    f *= 0.9f;

    const float R = status == 4 ? O : (O + 2 * P) / 3;
    static const float starFactor[] = {1, 1.8f, 1.5f, 1.4f, 1.4f};
    static const float multiplier[] = {0, 8, 6, 4, 4};
    const float s = star ? starFactor[status] : 1.0f;
    return RoundToSignificantFigure(std::trunc(s * f * R * W * multiplier[status]));
}
