#pragma once

#include "host/core/Date.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The support desk's access code of the day. It changes with the device's calendar date and is
// the same on every installation that day, so support computes it with trv_support_code.
class SupportCode {
public:
    static constexpr int kReferenceYear = 2020;
    static constexpr int kReferenceMonth = 1;
    static constexpr int kReferenceDay = 1;
    static constexpr int64_t kDayFactor = 7919;
    static constexpr int64_t kModulus = 900000;
    static constexpr int64_t kOffset = 100000;

    // Six digits, 100000 to 999999; the days before the reference date count back.
    static int32_t ForDate(const host::Date& date);
    // The code of the device's local date today.
    static int32_t Today();
    // A whole number the user typed, blanks around it allowed; nothing for anything else.
    static std::optional<int32_t> ReadEntry(std::string_view typed);
};
