/*
 * Works out contract lengths, rounded wages and fees, and loan end dates from its arguments, the
 * game date and, for the age-based term, a random draw.
 */
#include "markets/negotiation/AgentTerms.h"

#include "host/core/Random.h"
#include "model/DateManager.h"
#include "model/MoneyValue.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/Utils.h"
#include "model/World.h"

#include <algorithm>

namespace {

// Academy scholars carry a club id below this.
constexpr int kAcademyClubBelow = -9;
constexpr int kMinWage = 50;

} // namespace

int AgentTerms::GetRandomAgentTerm(int age, int monthsRemaining)
{
    if (age > 21) return 2;
    // A draw of 41 gives 2 years with 12 months left, but 1 year with 13 months left.
    const int limit = monthsRemaining < 13 ? 40 : 60;
    return host::Random::Range(0, 100) <= limit ? 1 : 2;
}

int AgentTerms::GetRandomAgentTerm(Staff& contractStaff)
{
    return GetRandomAgentTerm(contractStaff.GetAge(), contractStaff.GetRemainingContractMonths());
}

int AgentTerms::GetRandomAgentTerm(Player& contractPlayer)
{
    if (contractPlayer._clubID < kAcademyClubBelow) return 2;
    if (contractPlayer.GetAge() < 28) return 3;
    // From 28 on, a player without a club gets 2 years, like one of the user's own.
    const Club* club = contractPlayer.GetClub();
    return club != nullptr && club != World::MyClub() ? 3 : 2;
}

int32_t AgentTerms::RoundWage(float wage) { return std::max(RoundToFifty(wage), kMinWage); }

int32_t AgentTerms::RoundTransferFee(int32_t transferFee)
{
    return ToMoney(Utils::RoundToSignificantFigure(transferFee));
}

host::Date AgentTerms::GetLoanEndDate(int32_t months)
{
    const host::Date today = DateManager::gameDate;
    const host::Date monthEnd(today.Year(), today.Month(), host::Date::DaysInMonth(today.Year(), today.Month()));
    return monthEnd.AddMonths(months);
}
