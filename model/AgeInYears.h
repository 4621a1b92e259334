#pragma once

#include "host/core/Date.h"

// Age in whole years on a date, as players and staff count it: the difference of the years, less
// one before the birthday, comparing days of the year (so leap years shift the birthday by a day).
inline int AgeInYears(const host::Date& birth, const host::Date& on)
{
    int age = on.Year() - birth.Year();
    if (on.DayOfYear() < birth.DayOfYear()) --age;
    return age;
}
