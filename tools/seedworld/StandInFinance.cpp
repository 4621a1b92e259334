#include "tools/seedworld/StandInFinance.h"

#include "model/Club.h"
#include "model/CompetitionsRegistry.h"
#include "model/DateManager.h"
#include "model/Utils.h"
#include "tools/seedworld/ClubBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The value of a level from 1 to 5, or the fallback outside that range.
float ByLevel(const float (&values)[5], int level, float fallback)
{
    return level >= 1 && level <= 5 ? values[level - 1] : fallback;
}

float WageShare(int financialTier)
{
    static const float shares[] = {0.55f, 0.3f, 0.16f, 0.12f, 0.11f};
    return ByLevel(shares, financialTier, 0.0f);
}

float TVFactor(int financialTier)
{
    static const float factors[] = {1.8f, 0.18f, 0.1f, 0.1f, 0.1f};
    return ByLevel(factors, financialTier, 0.0f);
}

float TransferFactor(int financialTier)
{
    static const float factors[] = {25, 3, 1, 1, 1};
    return ByLevel(factors, financialTier, 1.0f);
}

float WageHealthModifier(int health)
{
    static const float mods[] = {1.4f, 1.25f, 1.0f, 0.9f, 0.75f};
    return ByLevel(mods, health, 1.0f);
}

float TransferHealthModifier(int health)
{
    static const float mods[] = {1.5f, 1.2f, 1.0f, 0.25f, 0.1f};
    return ByLevel(mods, health, 1.0f);
}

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

int64_t StandInFinance::Threshold(const SeedClub& club)
{
    return static_cast<int64_t>(club.record->_fanbase) * (FinancialTier(club) == 1 ? 20 : 5);
}

int StandInFinance::HealthForBalance(int64_t balance, int64_t t)
{
    if (balance > 3 * t) return 1;
    if (balance > 3 * t / 2) return 2;
    if (balance > -3 * t / 2) return 3;
    if (balance > -3 * t) return 4;
    return 5;
}

void StandInFinance::DrawHealthAndBalance(SeedClub& club, SeedRandom& random)
{
    const int roll = random.Range(0, 100);
    const int health = roll < 10 ? 1 : roll < 35 ? 2 : roll < 85 ? 3 : roll < 95 ? 4 : 5;
    const int64_t t = Threshold(club);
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
    club.Finance()._financialHealth = HealthForBalance(balance, t);
}

float StandInFinance::ExpectationsModifier(const SeedClub& club)
{
    // The club rules band the expected rank, reading the planned league of the club.
    class PlannedLeague : public CompetitionsRegistry {
    public:
        explicit PlannedLeague(const SeedClub& c) : m_club(c) {}
        int GetLeagueCountForCountry(Country) override { return m_club.leagueCount; }
        std::optional<LeagueShape> CompetitionManagerGetLeagueShape(Country, int tier) override
        {
            if (tier != m_club.record->_tier) return std::nullopt;
            return LeagueShape{m_club.leagueTeams, m_club.promoted, m_club.relegated};
        }

    private:
        const SeedClub& m_club;
    };
    CompetitionsRegistry* previous = CompetitionsRegistry::IsSet() ? &CompetitionsRegistry::Get() : nullptr;
    PlannedLeague planned(club);
    CompetitionsRegistry::Set(&planned);
    const ExpectedFinish finish = club.record->GetExpectedFinish();
    CompetitionsRegistry::Set(previous);
    static constexpr float modifiers[] = {1.2f, 1.15f, 1.1f, 1.06f, 1.04f, 1.0f, 1.2f, 1.15f, 1.1f};
    return modifiers[static_cast<int>(finish)];
}

void StandInFinance::StandInCalculateBudgets(std::vector<SeedClub>& clubs)
{
    // Peers: the clubs of the same country and tier; a pool club counts with the bottom league.
    std::map<std::pair<int, int>, double> peerFans;
    auto peerTier = [](const SeedClub& c) { return c.record->_tier > c.leagueCount ? c.leagueCount : c.record->_tier; };
    for (const SeedClub& club : clubs)
        if (club.leagueCount > 0 && !club.IsDummy())
            peerFans[{club.Country(), club.record->_tier}] += club.record->_fanbase;

    for (SeedClub& club : clubs) {
        FinanceController& f = club.Finance();
        const int ft = FinancialTier(club);
        const float m = ExpectationsModifier(club);
        auto it = peerFans.find({club.Country(), peerTier(club)});
        const double tv = it == peerFans.end() ? 0.0 : TVFactor(ft) * it->second;
        f._tvMoney = static_cast<float>(RoundToSignificantFigure(tv));

        const double wageBudget = WageHealthModifier(f._financialHealth) *
                                  (WageShare(ft) * club.record->_fanbase * 52.0 + f._tvMoney * 0.4) * m;
        f._wageBudget = RoundToSignificantFigure(static_cast<int64_t>(wageBudget) / 52) * 52;

        const int64_t t = Threshold(club);
        f._additionalBudgetFromFunds = 0;
        if (f._balance > 2.5 * static_cast<double>(t))
            f._additionalBudgetFromFunds = RoundToSignificantFigure(
                static_cast<int64_t>((12 - club.record->_boardStyle) * 2 / 100.0 * f._balance));

        const double transfer = TransferHealthModifier(f._financialHealth) *
                                    (TransferFactor(ft) * club.record->_fanbase + f._tvMoney * 0.35) * m +
                                f._additionalBudgetFromFunds;
        f._transferBudget = f._initialTransferBudget = RoundToSignificantFigure(transfer);
    }
}

int32_t StandInFinance::StandInInitialiseWage(const Staff& staff, const SeedClub& club)
{
    const float term = std::max((staff._rating - club.clubRating) * 0.0025f, -0.03f) + 0.065f;
    const float weekly = term * club.Finance()._wageBudget / 52.0f * RoleShare(static_cast<int>(staff._position));
    return RoundToSignificantFigure(std::trunc(weekly));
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

void StandInFinance::EstimateLastSeason(SeedClub& club, int squadWages)
{
    FinanceController& f = club.Finance();
    const int ft = FinancialTier(club);
    const int capacity = ClubBuilder::Capacity(club.record->_stadiumLevel);
    const double attendance = std::min(0.0225 * club.record->_fanbase, static_cast<double>(capacity));
    const double ticket = 50.0 - 7.0 * ft;
    f._netGateIncome = static_cast<int32_t>(attendance * ticket * 20);
    f._netTVIncome = static_cast<int32_t>(f._tvMoney);
    f._netMerchIncome = static_cast<int32_t>(club.record->_fanbase * (6.0 - ft));
    f._netCommercialIncome = static_cast<int32_t>(club.record->_fanbase * (3.0 - 0.4 * ft));
    f._netSponsorshipIncome = static_cast<int32_t>(club.record->_fanbase * (8.0 - ft));
    f._netWageCosts = squadWages * 52;
    f._netOperatingCosts = static_cast<int32_t>(capacity * 40.0);
    f._netStadCosts = static_cast<int32_t>(capacity * 25.0);
    f._netTrainingCosts = club.record->_trainingLevel * 150000 / ft;
    f._netAcademyCosts = club.record->_youthLevel * 100000 / ft;
}
