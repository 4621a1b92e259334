/*
 * Works out weekly wages as a share of a club's yearly wage budget, the share moving with the gap
 * between the staff member's rating and the club's.
 */
#include "simulation/StaffRules.h"

#include "host/core/Log.h"
#include "model/Club.h"
#include "model/Utils.h"

#include <algorithm>
#include <string>

namespace StaffRules {

int32_t RoleWageEstimate(int rating, int clubRating, float base, int32_t wageBudget, StaffType role)
{
    const float term = static_cast<float>(rating - clubRating) * 0.0025f + base;
    return static_cast<int32_t>(term * static_cast<float>(wageBudget) / 52.0f * Staff::GetWageModifier(role));
}

int32_t FirstWage(const Staff& staff, int clubRating, int32_t totalWageBudget)
{
    // The floor is met twelve points below the club, so the share never drops under 0.035.
    const float term = std::max(static_cast<float>(staff._rating - clubRating) * 0.0025f, -0.03f) + 0.065f;
    const auto weekly =
        static_cast<int32_t>(term * static_cast<float>(totalWageBudget) / 52.0f * Staff::GetWageModifier(staff._position));
    return static_cast<int32_t>(Utils::RoundToSignificantFigure(weekly));
}

} // namespace StaffRules
