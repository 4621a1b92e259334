#pragma once

class Staff;

// Morale and confidence of the user's club: the periodic checks the day loop runs, and the
// reactions of the dressing room to the staff coming and going.
class MoraleManager {
public:
    static void UpdateMoraleBoardReview() {}
    static void UpdateMoraleBiWeekly() {}
    static void UpdateMoraleAfterSeasonFinish() {}

    static void UpdateMoraleAfterHiringStaff(Staff& /*hiree*/) {}
    static void UpdateMoraleAfterHiringManager() {}
    static void UpdateMoraleAfterLosingStaff(Staff& /*firee*/, bool /*firedByBoard*/) {}
    static void UpdateMoraleAfterSackingManager(bool /*firedByBoard*/, int /*managerRating*/, bool /*severance*/) {}
    static void UpdateStaffMoraleAfterRefusedTransferOrContract(Staff& /*staff*/) {}
};
