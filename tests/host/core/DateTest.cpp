/*
 * Pins down how host::Date reads, writes and calculates calendar days between 1/1/0001 and
 * 12/31/9999. Parse answers bad text with an empty optional, while the constructor and the
 * arithmetic throw std::out_of_range. Round trips tie parsing to formatting, and day numbers tie
 * dates to plain integer counting.
 */
#include "host/core/Date.h"

#include <gtest/gtest.h>

#include <stdexcept>

using host::Date;

TEST(Date, ParsesTheFormsTheCultureReads)
{
    struct Case {
        const char* text;
        int year, month, day;
    };
    // The month comes first unless a four-digit year leads. Two-digit years turn over between 49,
    // read as 2049, and 50, read as 1950. A time of day is accepted and dropped, and a month with
    // a year alone gives its first day.
    const Case cases[] = {
        {"6/7/2020", 2020, 6, 7},
        {"06/07/2020", 2020, 6, 7},
        {"06/30/2021", 2021, 6, 30},
        {" 2/29/2024 ", 2024, 2, 29},
        {"6/7/20", 2020, 6, 7},
        {"1/1/49", 2049, 1, 1},
        {"1/1/50", 1950, 1, 1},
        {"6-7-2020", 2020, 6, 7},
        {"2020-06-07", 2020, 6, 7},
        {"2020/6/7", 2020, 6, 7},
        {"2020-06-07T00:00:00", 2020, 6, 7},
        {"6/7/2020 12:00:00 AM", 2020, 6, 7},
        {"6/7/2020 23:59", 2020, 6, 7},
        {"June 7, 2020", 2020, 6, 7},
        {"june 7 2020", 2020, 6, 7},
        {"Jun 7, 2020", 2020, 6, 7},
        {"Sunday, June 7, 2020", 2020, 6, 7},
        {"7 June 2020", 2020, 6, 7},
        {"7-Jun-2020", 2020, 6, 7},
        {"June 2020", 2020, 6, 1},
        {"1/1/0001", 1, 1, 1},
        {"12/31/9999", 9999, 12, 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto date = Date::Parse(c.text);
        // ASSERT leaves the test here, since reading an empty optional on the next line would be
        // undefined.
        ASSERT_TRUE(date.has_value());
        EXPECT_EQ(*date, Date(c.year, c.month, c.day));
    }
}

TEST(Date, RejectsWhatIsNoDate)
{
    // Some of these are nearly right: 7 June 2020 was a Sunday, so the Monday is refused; 2021 has
    // no 29 February; 6/7-2020 mixes its separators; and 13:00 does not go with PM.
    const char* cases[] = {
        "", "garbage", "13/1/2020", "2/29/2021", "2/30/2024", "0/1/2020", "1/0/2020", "6/7",
        "6/7/2020/1", "6/7-2020", "6/7/12345", "1/1/0000", "Monday, June 7, 2020", "Junly 7, 2020",
        "6/7/2020 25:00", "6/7/2020 12:00 XM", "6/7/2020 13:00 PM", "99999999999/1/2020", "6/7/2020!",
        "2020-6", "June 32, 2020",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Date::Parse(text).has_value());
    }
}

TEST(Date, FormatsAndRoundTrips)
{
    const Date d(2020, 6, 7);
    EXPECT_EQ(d.ToString(), "6/7/2020");
    // A single letter selects a whole standard format, while in a longer pattern the letters are
    // fields: "d" gives 6/7/2020, but the d in "ddd d MMM" gives just 7.
    EXPECT_EQ(d.ToString("d"), "6/7/2020");
    EXPECT_EQ(d.ToString("D"), "Sunday, June 7, 2020");
    EXPECT_EQ(d.ToString("MMMM yyyy"), "June 2020");
    EXPECT_EQ(d.ToString("Y"), "June 2020");
    EXPECT_EQ(d.ToString("M"), "June 7");
    EXPECT_EQ(d.ToString("dd/MM/yy"), "07/06/20");
    EXPECT_EQ(d.ToString("ddd d MMM"), "Sun 7 Jun");
    // Quoted text is copied as it stands, so the letters of Day are not taken for fields.
    EXPECT_EQ(d.ToString("'Day' d"), "Day 7");
    EXPECT_EQ(Date(5, 1, 2).ToString(), "1/2/0005");
    EXPECT_EQ(Date().ToString(), "1/1/0001");

    // Every day of a leap-year span survives the "M/d/yyyy" and the long form.
    for (Date day(2023, 12, 25); day < Date(2025, 1, 5); day = day.AddDays(1)) {
        // The long form also tests the weekday, because Parse refuses a name that does not fit the
        // date.
        ASSERT_EQ(Date::Parse(day.ToString()), day) << day.ToString();
        ASSERT_EQ(Date::Parse(day.ToString("D")), day) << day.ToString("D");
    }
}

TEST(Date, CalendarArithmetic)
{
    EXPECT_TRUE(Date::IsLeapYear(2024));
    EXPECT_TRUE(Date::IsLeapYear(2000));
    // A century year is a leap year only when 400 divides it: 2000 is one, 2100 is not.
    EXPECT_FALSE(Date::IsLeapYear(2100));
    EXPECT_FALSE(Date::IsLeapYear(2021));
    EXPECT_EQ(Date::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(Date::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(Date::DaysInMonth(2023, 4), 30);
    EXPECT_THROW(Date::DaysInMonth(2023, 13), std::out_of_range);

    EXPECT_EQ(Date(2024, 2, 28).AddDays(1), Date(2024, 2, 29));
    EXPECT_EQ(Date(2024, 2, 29).AddDays(1), Date(2024, 3, 1));
    EXPECT_EQ(Date(2020, 12, 31).AddDays(1), Date(2021, 1, 1));
    EXPECT_EQ(Date(2021, 1, 1).AddDays(-1), Date(2020, 12, 31));
    // A day the target month lacks becomes that month's last day. Thirteen months back from 31
    // March 2020 is February 2019, so 31 becomes 28.
    EXPECT_EQ(Date(2020, 1, 31).AddMonths(1), Date(2020, 2, 29));
    EXPECT_EQ(Date(2020, 3, 31).AddMonths(-13), Date(2019, 2, 28));
    EXPECT_EQ(Date(2024, 2, 29).AddYears(1), Date(2025, 2, 28));
    EXPECT_EQ(Date(2024, 2, 29).AddYears(4), Date(2028, 2, 29));
    EXPECT_THROW(Date(9999, 12, 31).AddDays(1), std::out_of_range);
    EXPECT_THROW(Date().AddDays(-1), std::out_of_range);
    EXPECT_THROW(Date(2020, 2, 30), std::out_of_range);

    // The first span starts after 29 February 2020 and has 365 days; the second contains 29
    // February 2024 and has 366. An earlier second date gives a negative count.
    EXPECT_EQ(Date::DaysBetween(Date(2020, 6, 6), Date(2021, 6, 6)), 365);
    EXPECT_EQ(Date::DaysBetween(Date(2023, 6, 6), Date(2024, 6, 6)), 366);
    EXPECT_EQ(Date::DaysBetween(Date(2020, 7, 7), Date(2020, 6, 7)), -30);
    EXPECT_EQ(Date::FromDayNumber(Date(2020, 6, 7).DayNumber()), Date(2020, 6, 7));
    EXPECT_EQ(Date().DayNumber(), 0);

    EXPECT_EQ(Date(2020, 6, 7).DayOfWeek(), 0);   // Sunday
    EXPECT_EQ(Date(2020, 7, 7).DayOfWeek(), 2);   // Tuesday
    EXPECT_EQ(Date(2029, 6, 8).DayOfWeek(), 5);   // Friday
    EXPECT_EQ(Date(1, 1, 1).DayOfWeek(), 1);      // Monday
    EXPECT_EQ(Date(2024, 12, 31).DayOfYear(), 366);
    // 31 days of January, 28 of February and the first of March make 60.
    EXPECT_EQ(Date(2023, 3, 1).DayOfYear(), 60);

    EXPECT_LT(Date(2020, 6, 7), Date(2020, 6, 8));
    EXPECT_LT(Date(2020, 12, 31), Date(2021, 1, 1));
    EXPECT_GT(Date(2020, 7, 1), Date(2020, 6, 30));
}

// The day of the year counts from 1 January of the date's own year, leap days included, in
// common, leap and century years alike.
TEST(Date, DayOfYearCountsFromTheFirstOfJanuary)
{
    for (const int year : {1900, 2000, 2023, 2024}) {
        const int firstDay = Date(year, 1, 1).DayNumber();
        const int days = Date::IsLeapYear(year) ? 366 : 365;
        for (int offset = 0; offset < days; ++offset) {
            const Date date = Date::FromDayNumber(firstDay + offset);
            ASSERT_EQ(date.DayOfYear(), offset + 1) << date.ToString("d");
        }
    }
}
