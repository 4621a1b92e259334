#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// A calendar date without a time of day, in the proleptic Gregorian calendar, years 1 to 9999.
// Texts are written and read in the "en-US" culture, which is the culture of every stored date.
class Date {
public:
    // 1/1/0001, the smallest date: what an unset date holds.
    constexpr Date() = default;
    // Throws std::out_of_range when the three numbers name no date.
    Date(int year, int month, int day);

    static constexpr Date MinValue() { return Date(); }
    static Date MaxValue() { return Date(9999, 12, 31); }

    static bool IsValid(int year, int month, int day);
    static bool IsLeapYear(int year);
    // Throws std::out_of_range for a month outside 1..12.
    static int DaysInMonth(int year, int month);

    // Reads what the "en-US" culture reads: "6/7/2020", "06/07/2020", "6/7/20", "2020-06-07",
    // "June 7, 2020", "Sunday, June 7, 2020", "7 June 2020", "Jun 7 2020", "June 2020" (the 1st),
    // each optionally followed by a time of day ("6/7/2020 12:00:00 AM"), which is checked and
    // dropped. Anything else, or a day name that does not match the date, gives nothing.
    static std::optional<Date> Parse(std::string_view text);

    int Year() const { return m_year; }
    int Month() const { return m_month; }
    int Day() const { return m_day; }
    // 0 Sunday .. 6 Saturday.
    int DayOfWeek() const;
    // 1 on 1 January.
    int DayOfYear() const;
    // Days since 1/1/0001 (which is day 0).
    int DayNumber() const;
    static Date FromDayNumber(int dayNumber);

    // These throw std::out_of_range when the result falls outside years 1 to 9999. Adding months
    // or years keeps the day, cut to the last day of the target month (31 March + 1 month is
    // 30 April, 29 February + 1 year is 28 February).
    Date AddDays(int days) const;
    Date AddMonths(int months) const;
    Date AddYears(int years) const;

    // Whole days from `from` to `to`: negative when `to` is earlier.
    static int DaysBetween(const Date& from, const Date& to) { return to.DayNumber() - from.DayNumber(); }

    // "M/d/yyyy", the en-US short date.
    std::string ToString() const;
    // A .NET-style date format in the en-US culture: the standard one-letter formats "d"
    // (M/d/yyyy), "D" (dddd, MMMM d, yyyy), "m"/"M" (MMMM d) and "y"/"Y" (MMMM yyyy), or a custom
    // pattern of d, dd, ddd, dddd, M, MM, MMM, MMMM, y, yy, yyy, yyyy, quoted literals and
    // backslash escapes; other characters are copied.
    std::string ToString(std::string_view format) const;

    static const char* MonthName(int month);
    static const char* DayName(int dayOfWeek);

    auto operator<=>(const Date&) const = default;

private:
    int16_t m_year = 1;
    int8_t m_month = 1;
    int8_t m_day = 1;
};

// Writes ToString(): readable test failures and logs.
std::ostream& operator<<(std::ostream& out, const Date& date);

} // namespace host
