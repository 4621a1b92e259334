#pragma once

#include <cstdint>

class Club;
class Player;
class Staff;

// What the compensation and termination pop-ups decide, apart from their screens: the user's
// approach for another club's staff member, and the board's answer to ending a contract. Each
// answer goes out by mail at once.
class StaffContractRules {
public:
    enum class Outcome { Agreed, Refused, Blocked, Ignored };

    // What the compensation pop-up offers: the value and the bounds and step of its amount.
    struct Compensation {
        int32_t amount = 0;
        int32_t minimum = 0;
        int32_t maximum = 0;
        int32_t increments = 0;

        // One step up to the maximum, or down to 0.
        void Increase();
        void Decrease();
    };
    static Compensation CompensationFor(const Staff& staff, Club& myClub);
    // The amount's bounds and step for a compensation value.
    static Compensation CompensationOfValue(int32_t value);
    // The termination's amount: the default severance, up to twice it.
    static Compensation SeveranceOf(int32_t severance);
    // A multiple of 50, a half to the even one.
    static int32_t RoundCompensation(double amount);
    // The staff member refuses above the reference rating + 10; the board blocks what the budget
    // cannot take; otherwise his club agrees. The approach is recorded either way.
    static Outcome OfferCompensation(Staff& staff, int32_t amount, Club& myClub);

    // The board ends a contract or refuses (mails from the board); the user's own record and a
    // caretaker are never terminated.
    static Outcome TerminateStaff(Staff& staff, int32_t amount, Club& myClub);
    static Outcome TerminatePlayer(Player& player, Club& myClub);
    // Ten lost fixtures in a row, after more than nine games.
    static bool AreWeOnALosingStreak(const Club& club);
};
