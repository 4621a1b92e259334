#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The board's targets of the user's club in each season of a headless run, read on the season's
// last day (the review's): how many were set and met, and the findings a soak checks.
class SeasonTargets {
public:
    struct Season {
        int32_t season = 0;
        int32_t set = 0;
        int32_t met = 0;
        // Findings: none should be above 0. Slots holding a type another slot holds, or a type
        // outside the known ones.
        int32_t repeated = 0;
        int32_t unknown = 0;
        std::string Line() const;
    };

    void SeasonEnd(int32_t season);
    const std::vector<Season>& Seasons() const { return m_seasons; }

private:
    std::vector<Season> m_seasons;
};
