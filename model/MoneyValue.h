#pragma once

#include "host/core/Mathf.h"
#include "model/Utils.h"

#include <algorithm>

#include <cmath>
#include <cstdint>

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

// Runs compute(ratingModifier, renewing) for a demand at the modifier: a renewal is asked again
// within 1.1 to 1.25 when the user's club would otherwise pay 400,001 or more.
template <typename Compute>
void DemandsAtModifier(float modifier, bool renewing, bool userClub, const int32_t& minWage, Compute compute)
{
    if (!renewing) {
        compute(std::clamp(modifier, 1.3f, 2.5f), false);
        return;
    }
    compute(std::clamp(modifier, 1.2f, 2.5f), true);
    if (userClub && minWage >= 400001) compute(std::clamp(modifier, 1.1f, 1.25f), true);
}
