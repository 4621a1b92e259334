#pragma once

#include "model/StaffType.h"

class Club;
class Staff;

// The rules over a club's ten staff posts; the posts themselves are the club's (Club::_allStaff).
// The day loop calls these steps; their work is filled in as the staff rules are built.
class StaffController {
public:
    // Load time: binds the club and rebuilds the contract dates of the posts' holders.
    void Initialise(Club& club);
    Club* GetClub() const { return m_club; }

    // The user takes the manager's post as a player-manager, and hands it back.
    void SetPlayerAsManager() {}
    void RestoreNonPlayerManager() {}

    // Load of a new game: every holder without a wage gets a first one.
    void InitialiseWages() {}

    // The holder of a post; none while it is vacant.
    Staff* GetStaffMember(StaffType type) const;
    void SetStaffMember(StaffType type, Staff* staff);
    // The coach's rating; without a coach, three quarters of the manager's; 0 with neither.
    float GetCoachingLevel() const;

    void FinalStaffContractsExpiringReminder() {}
    void RetireRetirees(bool /*firstSeason*/) {}
    void RenegotiateContractsAndDetermineRetirees(bool /*firstSeason*/) {}
    void ProcessStaffActions(bool /*userClub*/) {}
    // The board's review of the staff (1 November, 2 December, 3 January).
    void StaffReview(int /*reviewType*/) {}
    void ClearSearchRequests(bool /*removeFromMarket*/) {}
    void Fire(Staff* /*staff*/, bool /*severance*/, bool /*retiring*/, bool /*firedByBoard*/) {}
    void ForceHireManagerIfPositionVacant() {}
    void CheckForAndWarnAboutEndingContracts() {}

private:
    Club* m_club = nullptr;
};
