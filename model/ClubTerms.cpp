/*
 * Works out how hard the job at a club is and what pay and bonuses it offers the user. The
 * standard estimates come from the club's tier, wage budget, expected finish and difficulty. The
 * new contract methods turn a review score, a tier change and a final offer into a multiplier,
 * then let NewTerm either raise the user's present term or fall back on the standard estimate. The
 * difficulty is kept in caclulatedJobDifficulty until it is set to -1, so code that changes what
 * it is built from must reset it.
 */
#include "model/Club.h"

#include "competitions/BuiltInCompetitions.h"
#include "competitions/CompetitionManager.h"
#include "competitions/League.h"
#include "model/TRVUser.h"
#include "model/World.h"

#include <algorithm>
#include <cstdint>

namespace {

int32_t Round(double value, double increment) { return static_cast<int32_t>(Utils::RoundToIncrement(value, increment)); }

// Clamping comes after rounding, so the result stays within the limits even when rounding would
// step past them.
int32_t RoundClamped(double value, double increment, int32_t low, int32_t high)
{
    return std::clamp(Round(value, increment), low, high);
}

// The expected finish's share of the job's difficulty: 10 for the title or promotion, down to -15
// for staying up.
int ExpectationTerm(ExpectedFinish finish) { return 10 - 5 * (static_cast<int>(finish) % 6); }

// A term the user already has grows by the multiplier up to its cap; a first offer of a term is
// the club's standard estimate, and a final offer adds a tenth to it.
struct TermRule {
    int32_t lowCap;
    int32_t highCap;  // applies when the current term already reaches it
    int32_t estimateMax;
};

int32_t NewTerm(int32_t current, float multiplier, const TermRule& rule, int32_t standard, bool finalOffer)
{
    // finalOffer plays no part here because the multiplier already holds its tenth. With caps of
    // 2000 and 2500 and a multiplier of 1.25, 1000 becomes 1250, 1800 stops at 2000, and 2600 is
    // cut to 2500.
    if (current != 0) {
        const int32_t cap = current >= rule.highCap ? rule.highCap : rule.lowCap;
        return Round(std::min(static_cast<double>(multiplier) * current, static_cast<double>(cap)), 10);
    }
    const double estimate = finalOffer ? standard * 1.1 : standard;
    return RoundClamped(estimate, 100, 100, rule.estimateMax);
}

// For bonuses whose standard estimate is already clamped, so that a final offer's extra tenth may
// go beyond that limit.
constexpr int32_t NoMax = INT32_MAX;

const TRVUser& UserOrBlank()
{
    static const TRVUser blank;
    const TRVUser* user = World::CurrentUser();
    return user ? *user : blank;
}

} // namespace

bool Club::IsCustomClub() const
{
    const TRVUser* user = World::CurrentUser();
    return user && user->CustomClub == _clubID;
}

// True when the tier lies below the country's last league: tier 5 in a country with four.
bool Club::IsDummy() const { return CompetitionManager::GetLeagueCountForCountry(_countryID) < _tier; }

int32_t Club::GetMonthlyWageCalc() const
{
    const FinanceController& finance = *_financeController;
    const int32_t budget = finance.GetWageBudget(finance.GetExpectationsModifier(static_cast<int>(GetExpectedFinish())));
    // The division by 52 drops the remainder. A budget of 104,000,000 gives 500, and tier 1 adds
    // 800, for 1300 a month; tier 5 would add 400.
    return RoundClamped((budget / 52) * 0.00025 + (9 - _tier) * 100.0, 100, 100, 2000);
}

int32_t Club::GetWinBonusCalc() const
{
    // A lower expected finish pays more per win, 12.5 for each place before rounding: a bound of 3
    // gives 100, one of 11 gives 200.
    return RoundClamped((GetExpectedFinishLowerBound() + 1) * 0.5 * 25 + 50, 100, 100, 500);
}

int32_t Club::GetDrawBonusCalc() const { return RoundClamped(GetWinBonusCalc() / 4, 50, 50, 250); }

// Whole-number division makes this rise in steps of 20 points of difficulty: 19 gives 500, 50
// gives 900 and 100 gives 1500.
int32_t Club::GetHitTargetBonusCalc() { return RoundClamped(GetJobDifficulty() / 20 * 200 + 500, 100, 100, 2000); }

int32_t Club::GetJobDifficulty()
{
    if (caclulatedJobDifficulty != -1) return caclulatedJobDifficulty;
    // This 0 isn't stored, so the difficulty is worked out properly once the club has its league
    // and finances.
    if (!_currentLeague || !_financeController) return 0;
    const League* league = CompetitionManager::GetLeague(_countryID, _tier);
    const float average = static_cast<float>(league ? league->GetAverageSquadRating() : 0);
    const float club = static_cast<float>(GetClubRating());
    const float staff = static_cast<float>(GetStaffRating());
    const float health = _financeController->_financialHealth;
    // 50 is the neutral value. A squad rated 2 below the league average adds 12.5, so with the
    // other terms at zero the result is 62; a financial health of 3 counts as zero and higher
    // values make the job harder.
    const float difficulty = 1.25f * (5.0f * (average - club) + ExpectationTerm(GetExpectedFinish()) +
                                      2.0f * (average - staff) + (5.0f * health - 15.0f)) +
                             50.0f;
    caclulatedJobDifficulty = static_cast<int32_t>(std::clamp(difficulty, 1.0f, 100.0f));
    return caclulatedJobDifficulty;
}

float Club::GetNewContractScoreMultiplier(int endSeasonReviewScore, int tierChange, bool finalOffer)
{
    // A score of 10 is neutral, 5 gives 0.95, and from 30 upwards the gain stays at 0.20.
    float m = 1.0f + static_cast<float>(Round(std::min(endSeasonReviewScore - 10, 20), 5)) / 100.0f;
    if (tierChange > 0) m += 0.15f;
    else if (tierChange < 0) m -= 0.15f;
    if (UserOrBlank().currentAgent != -1) m += 0.1f;
    if (finalOffer) m += 0.1f;
    return m;
}

int32_t Club::GetNewContractMonthlyWageCalc(int score, int tierChange, bool finalOffer) const
{
    const float m = GetNewContractScoreMultiplier(score, tierChange, finalOffer);
    return NewTerm(UserOrBlank().GetMonthlyWage(), m, {2000, 2500, 1500}, GetMonthlyWageCalc(), finalOffer);
}

int32_t Club::GetNewContractWinBonusCalc(int score, int tierChange, bool finalOffer) const
{
    const float m = GetNewContractScoreMultiplier(score, tierChange, finalOffer);
    return NewTerm(UserOrBlank().GetWinBonus(), m, {400, 400, NoMax}, GetWinBonusCalc(), finalOffer);
}

int32_t Club::GetNewContractDrawBonusCalc(int score, int tierChange, bool finalOffer) const
{
    // Follows the new win bonus, not the user's present draw bonus: 400 gives 100.
    return GetNewContractWinBonusCalc(score, tierChange, finalOffer) / 4;
}

int32_t Club::GetNewContractHitTargetBonusCalc(int score, int tierChange, bool finalOffer)
{
    const float m = GetNewContractScoreMultiplier(score, tierChange, finalOffer);
    return NewTerm(UserOrBlank().GetHitTargetBonus(), m, {1500, 2000, NoMax}, GetHitTargetBonusCalc(), finalOffer);
}

void Club::SetUpNewJobWithFunding()
{
    if (const auto league = CompetitionManager::GetLeagueRow(_countryID, _tier))
        _expectedRank = static_cast<int8_t>(league->automaticPromotion);
    _financeController->ClubInvestment(FinanceController::InvestmentType::Billionaire);
    // The expected rank and the finances have both just changed, so a stored difficulty would be
    // out of date.
    caclulatedJobDifficulty = -1;
}
