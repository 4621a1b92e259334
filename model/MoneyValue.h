#pragma once

#include "host/core/Log.h"
#include "host/core/Mathf.h"
#include "model/Utils.h"
#include "model/World.h"

#include <algorithm>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

// Whole currency units from a computed amount: cut toward zero and kept inside 32 bits (NaN is 0).
inline int32_t ToMoney(double amount) { return host::Mathf::ClampToInt<int32_t>(amount); }

// The nearest multiple of 50, a half going to the even multiple.
inline int32_t RoundToFifty(double wage) { return ToMoney(std::nearbyint(wage / 50.0) * 50.0); }

// The last steps of a wage demand, alike for players and staff: a renewal's offer moves toward the
// agent's figure the lower the morale; the least wage accepted is at least a share of the agent's
// figure and the minimum wage.
inline void SettleDemands(double offer, int32_t agent, double minimumWage, float minWageMod, bool renewing,
                          float morale, int32_t& agentDemands, int32_t& minWage)
{
    if (renewing) offer += (agent - offer) * (0.8 - morale / 100.0);
    const double floor = ToMoney(std::max((minWageMod + 0.65) * agent, minimumWage));
    minWage = ToMoney(Utils::RoundToSignificantFigure(std::max(offer, floor)));
    agentDemands = ToMoney(Utils::RoundToSignificantFigure(agent));
}

// How far a person's demands follow his rating over the bidding club's.
struct DemandBounds {
    float gapCap;
    float minWageModFloor;
};

// The demands of a player or staff member at the bidding club, his rating that many points above
// the club's: a renewal is asked again within 1.1 to 1.25 when the user's club would otherwise pay
// 400,001 or more.
template <typename Person>
void AskDemands(Person& person, Club* biddingClub, int ratingGap, DemandBounds bounds, bool renewing, double base,
                int32_t& agentDemands, int32_t& minWage)
{
    const float d = std::clamp(ratingGap * 0.05f, -0.4f, bounds.gapCap);
    const float minWageMod = std::clamp(d / 3, bounds.minWageModFloor, 0.28f);
    auto ask = [&](float low, float high, bool renew) {
        const float modifier = std::clamp(d + person.baseRatingModifier, low, high);
        person.SetPlayerMinWageFromModifier(biddingClub, modifier, minWageMod, renew, base, agentDemands, minWage);
    };
    if (!renewing) {
        ask(1.3f, 2.5f, false);
        return;
    }
    ask(1.2f, 2.5f, true);
    const bool userClub = person._currentClub != nullptr && person._currentClub == World::MyClub();
    if (userClub && minWage >= 400001) ask(1.1f, 1.25f, true);
}

// Adds a fee to a 32-bit running total, held at the largest value rather than wrapped; the total
// that reaches it is logged once.
inline void AddToMoneyTotal(int32_t& total, int64_t amount, const char* what)
{
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    const int64_t sum = static_cast<int64_t>(total) + amount;
    if ((sum > kMax && total != kMax) || (sum < kMin && total != kMin))
        host::Log::Warning(std::string(what) + " is held at its limit");
    total = static_cast<int32_t>(std::clamp(sum, kMin, kMax));
}
