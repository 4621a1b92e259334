#pragma once

#include "simulation/StaffController.h"

#include <cstdint>
#include <string>
#include <vector>

// What the staff rules did in each season of a headless run: the caretakers made by role, the
// managers the computer clubs sacked and the staff who retired; and any fault of the posts found
// when a season closes.
class SeasonStaff {
public:
    struct Season {
        int32_t season = 0;
        StaffController::Tally counts;
        std::string Line() const;
    };

    // Counts from the season of the current game date on.
    SeasonStaff();
    // The season's turnover has run: its counts are closed, the posts checked.
    void CloseSeason();
    std::vector<Season> Seasons() const;
    const std::vector<std::string>& Faults() const { return m_faults; }

private:
    Season Current() const;
    int32_t m_season = 0;
    StaffController::Tally m_start;
    std::vector<Season> m_closed;
    std::vector<std::string> m_faults;
};
