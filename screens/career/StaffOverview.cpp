/*
 * Writes the name and role title of one staff post into two optional texts. The version without an
 * argument uses the user's club. With no club, a role out of range or a vacant post, both texts
 * keep their earlier content.
 */
#include "screens/career/StaffOverview.h"

#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/Staff.h"
#include "model/World.h"
#include "simulation/StaffController.h"

void StaffOverview::UpdateDisplayData() { UpdateDisplayData(World::MyClub()); }

void StaffOverview::UpdateDisplayData(const Club* club)
{
    const int role = static_cast<int>(staffType);
    if (!club || role < 0 || role >= static_cast<int>(StaffType::Max)) return;
    const Staff* staff = club->_allStaff[static_cast<size_t>(role)];
    if (!staff) return;
    if (staffName) staffName->SetText(staff->_name);
    if (staffPosition) staffPosition->SetText(StaffController::GetStaffRoleString(role));
}
