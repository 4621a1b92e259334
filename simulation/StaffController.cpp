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

void StaffController::Initialise(Club& club)
{
    m_club = &club;
    for (Staff* staff : club._allStaff)
        if (staff != nullptr) staff->InitialiseContract();
}
