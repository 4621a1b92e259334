/*
 * Maps a date to a number by modular arithmetic on the days since a fixed reference, and parses
 * typed text into the same integer form.
 */
#include "services/SupportCode.h"

#include "host/core/Clock.h"

#include <charconv>

int32_t SupportCode::ForDate(const host::Date& date)
{
    const int64_t days = host::Date::DaysBetween(host::Date(kReferenceYear, kReferenceMonth, kReferenceDay), date);
    int64_t value = (days * kDayFactor) % kModulus;
    // C++ keeps the sign in a remainder: one day before the reference gives -7919, lifted to
    // 892081 and returned as 992081.
    if (value < 0) value += kModulus;
    return static_cast<int32_t>(value + kOffset);
}

int32_t SupportCode::Today() { return ForDate(host::Clock::Today()); }

std::optional<int32_t> SupportCode::ReadEntry(std::string_view typed)
{
    const size_t first = typed.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    typed = typed.substr(first, typed.find_last_not_of(" \t") - first + 1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
    // Reading must reach the last character, so "12a" is refused.
    if (error != std::errc() || end != typed.data() + typed.size()) return std::nullopt;
    return value;
}
