#pragma once

#include <cstdint>

// A day of the year without a year, for the seasonal windows of the morale checks.
// 0 in either field means unset.
struct DayMonthType {
    int32_t day = 0;
    int32_t month = 0;

    bool operator==(const DayMonthType&) const = default;
};
