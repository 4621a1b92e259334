#include "simulation/StaffController.h"

namespace {
bool IsPost(StaffType type) { return type >= StaffType::Manager && type < StaffType::Max; }
} // namespace

Staff* StaffController::GetStaffMember(StaffType type) const
{
    return IsPost(type) ? m_posts[static_cast<int>(type)] : nullptr;
}

void StaffController::SetStaffMember(StaffType type, Staff* staff)
{
    if (IsPost(type)) m_posts[static_cast<int>(type)] = staff;
}
