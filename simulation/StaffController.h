#pragma once

#include "model/StaffType.h"

#include <array>

class Club;
class Staff;

// A club's ten staff posts and their season work. The day loop calls these steps; their work is
// filled in as the staff rules are built.
class StaffController {
public:
    void Initialise(Club& club) { m_club = &club; }
    Club* GetClub() const { return m_club; }

    // The holder of a post; none while it is vacant.
    Staff* GetStaffMember(StaffType type) const;
    void SetStaffMember(StaffType type, Staff* staff);

    void FinalStaffContractsExpiringReminder() {}
    void RetireRetirees(bool /*firstSeason*/) {}
    void RenegotiateContractsAndDetermineRetirees(bool /*firstSeason*/) {}
    void ProcessStaffActions(bool /*userClub*/) {}
    void ForceHireManagerIfPositionVacant() {}
    void CheckForAndWarnAboutEndingContracts() {}

private:
    Club* m_club = nullptr;
    std::array<Staff*, static_cast<int>(StaffType::Max)> m_posts{};
};
