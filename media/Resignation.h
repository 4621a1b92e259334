#pragma once

#include <optional>

class Club;
class TRVUser;

// The rules of leaving the current club: a user may resign only after 90 days in the job, and a
// resignation to join another club goes through only when he may apply for it.
class Resignation {
public:
    static constexpr int DaysBeforeResigning = 90;

    // Whole days from the current job's start date ("M/d/yyyy") to the game date; none without a
    // current club record or with a start date that does not read.
    static std::optional<int> DaysInJob(const TRVUser& user);
    // Without a readable record the user may resign: nothing holds him to the job.
    static bool CanResign(const TRVUser& user);

    // What ResignPopup::ResignPressed does.
    enum class Outcome { Joined, BadgeCheck, Unemployed };
    // With a target the user joins it when he may apply for it, else the badge check is due and he
    // stays; without one he resigns (not sacked) and is unemployed.
    static Outcome Resign(TRVUser& user, Club* target);
};
