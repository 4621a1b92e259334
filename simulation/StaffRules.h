#pragma once

#include "model/Staff.h"
#include "model/StaffType.h"

#include <cstdint>

class Club;

// The small rules of the staff posts that more than one file, and the seed tool, share.
namespace StaffRules {

constexpr int16_t CaretakerID = -1;
constexpr int16_t YouAsManagerID = -2;

inline bool IsRole(StaffType type) { return type >= StaffType::Manager && type < StaffType::Max; }
inline bool IsCaretaker(const Staff* staff) { return staff != nullptr && staff->_staffID == CaretakerID; }
// A staff member of the data store: neither a caretaker nor the user himself.
inline bool IsStoredStaff(const Staff* staff) { return staff != nullptr && staff->_staffID >= 0; }

// What a club pays a staff member in his role at base b of its yearly wage budget, in whole money.
int32_t RoleWageEstimate(int rating, int clubRating, float base, int32_t wageBudget, StaffType role);
// The first wage of a holder in a new game, from the club's total wage budget.
int32_t FirstWage(const Staff& staff, int clubRating, int32_t totalWageBudget);

} // namespace StaffRules
