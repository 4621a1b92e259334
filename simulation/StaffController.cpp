#include "simulation/StaffController.h"

#include "model/Club.h"
#include "model/Staff.h"

namespace {
bool IsPost(StaffType type) { return type >= StaffType::Manager && type < StaffType::Max; }
} // namespace

Staff* StaffController::GetStaffMember(StaffType type) const
{
    return IsPost(type) ? m_club->_allStaff[static_cast<size_t>(type)] : nullptr;
}

void StaffController::SetStaffMember(StaffType type, Staff* staff)
{
    if (IsPost(type)) m_club->_allStaff[static_cast<size_t>(type)] = staff;
}

float StaffController::GetCoachingLevel() const
{
    if (const Staff* coach = GetStaffMember(StaffType::Coach)) return static_cast<float>(coach->_rating);
    const Staff* manager = GetStaffMember(StaffType::Manager);
    return manager ? 0.75f * static_cast<float>(manager->_rating) : 0.0f;
}

void StaffController::Initialise(Club& club)
{
    m_club = &club;
    for (Staff* staff : club._allStaff)
        if (staff != nullptr) staff->InitialiseContract();
}
