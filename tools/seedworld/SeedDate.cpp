/*
 * Converts between calendar dates and day numbers by way of years that start in March and eras of
 * 400 years, so ToDays and FromDays must keep the same offsets to undo each other.
 */
#include "tools/seedworld/SeedDate.h"

// Days from 1 January 1970 in the proleptic Gregorian calendar (the usual civil-date algorithm).
long SeedDate::ToDays() const
{
    // January and February count to the year before, which puts the leap day last. 7 June 2020
    // gives era 5, yoe 20, doy 98 and doe 7403, so day 18420.
    const int y = month <= 2 ? year - 1 : year;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

SeedDate SeedDate::FromDays(long days)
{
    days += 719468;
    // Division truncates toward zero, so negative days are shifted first to round down to the
    // earlier era.
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    SeedDate date;
    date.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    date.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    date.year = static_cast<int>(yoe + era * 400 + (date.month <= 2 ? 1 : 0));
    return date;
}

std::string SeedDate::ToText() const
{
    return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
}
