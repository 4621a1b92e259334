#pragma once

#include "model/ConstructionJob.h"
#include "model/ConstructionType.h"

#include <cstdint>
#include <optional>
#include <vector>

class Club;

// The running building works of every club, kept in the user record's job list (so they are saved
// with it); counted down day by day, and applied to their club when done.
class ConstructionController {
public:
    // The one-byte count in the user record holds at most this many jobs.
    static constexpr size_t MaxJobs = 255;

    // Days a job needs (expedited has no effect; the speed-up shortens the days, not the work).
    static int GetDefaultJobDuration(ConstructionType type, int newLevel, bool expedited, int stadiumLevel,
                                     int increaseAmount);
    // Starts a job and sends its mails; none (and nothing done) for a second job of the same club and
    // type, an unknown type or a full list. The caller pays the cost.
    static std::optional<ConstructionJob> BeginNewConstructionJob(Club& club, ConstructionType type, int newLevel,
                                                                  int32_t cost, bool expedited, int upgradeNumber);
    // Whether BeginNewConstructionJob would take this job (a known type, none of its kind running at
    // the club, room in the list), so a payer can ask before paying.
    static bool CanBeginNewConstructionJob(int32_t clubID, ConstructionType type);
    // The daily step: every job advances, last first, and finished ones take effect.
    static void UpdateConstruction();
    static void ExpediteConstruction(int32_t clubID, ConstructionType type);
    static std::vector<ConstructionJob> GetActiveJobsForClub(int32_t clubID);
    static bool JobExists(int32_t clubID, ConstructionType type);
    static bool AnyJobExists(int32_t clubID);
    // Start-up: the works' part of the data store's reset.
    static void Install();
    static void HardReset();

private:
    // The user's list, or an empty one of our own while there is no user.
    static std::vector<ConstructionJob>& Jobs();
    static void Complete(const ConstructionJob& job);
};
