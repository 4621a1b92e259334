/*
 * Moves the game date and keeps the season day and the first fixture week in step with it. The
 * three are static state shared by all callers: SetDate derives the other two from the date, while
 * AdvanceDate counts on from the values already there. Both raise DateChanged only after the three
 * are updated.
 */
#include "model/DateManager.h"

#include "host/core/Clock.h"
#include "host/core/Log.h"

namespace {
constexpr int kJune = 6;
constexpr int kTuesday = 2;
constexpr int kFriday = 5;
} // namespace

int32_t DateManager::GetSeasonYear(const host::Date& date)
{
    const bool beforeSeasonStart = date.Month() < startMonth || (date.Month() == startMonth && date.Day() < startDay);
    return beforeSeasonStart ? date.Year() - 1 : date.Year();
}

host::Date DateManager::FirstTuesdayOfJuly(int32_t year)
{
    // Takes at most six steps: 1 July 2020 is a Wednesday, so that year gives 7 July.
    host::Date day(year, 7, 1);
    while (day.DayOfWeek() != kTuesday) day = day.AddDays(1);
    return day;
}

int32_t DateManager::GetFixtureWeek()
{
    // Truncation toward zero: the six days before week one still count as week 1.
    return host::Date::DaysBetween(fixtureWeekOne, gameDate) / 7 + 1;
}

host::Date DateManager::GetEndOfSeasonDate()
{
    const int year = gameDate.Year();
    const bool earlyJune = gameDate.Month() == kJune && gameDate.Day() <= startDay;
    // On 7 June after the start year this is still today, so zero days remain although dayIndex is
    // already 1; on 7 June 2020 it is a year ahead.
    if (gameDate.Month() < kJune || (earlyJune && year != startYear)) return host::Date(year, startMonth, startDay);
    return host::Date(year + 1, startMonth, startDay);
}

int32_t DateManager::GetDaysUntilEndOfSeason() { return host::Date::DaysBetween(gameDate, GetEndOfSeasonDate()); }

bool DateManager::IsOutOfSeason()
{
    return gameDate.Year() > startYear && gameDate.Month() == kJune && gameDate.Day() >= 4 && gameDate.Day() <= 7;
}

bool DateManager::IsWeeklyProcessDay()
{
    if (gameDate.DayOfWeek() != kFriday) return false;
    if (gameDate.Month() != kJune) return true;
    if (gameDate.Day() == 7) return false;
    // Friday 8 June 2029 counts (2030 % 4 is 2), Friday 8 June 2035 does not (2036 % 4 is 0).
    if (gameDate.Day() == 8) return (gameDate.Year() + 1) % 4 != 0;
    return true;
}

void DateManager::SetDate(const host::Date& date)
{
    const int32_t seasonYear = GetSeasonYear(date);
    if (seasonYear < 1) {
        // Early in year 1 the season would have begun before the calendar does.
        host::Log::Error("Not a valid date");
        return;
    }
    gameDate = date;
    // Counting from 6 June makes 7 June day 1.
    dayIndex = host::Date::DaysBetween(host::Date(seasonYear, startMonth, startDay - 1), date);
    fixtureWeekOne = FirstTuesdayOfJuly(seasonYear);
    DateChanged.Invoke();
}

void DateManager::SetDate(std::string_view text)
{
    const auto date = host::Date::Parse(text);
    if (!date) {
        host::Log::Error("Not a valid date");
        return;
    }
    SetDate(*date);
}

void DateManager::AdvanceDate()
{
    gameDate = gameDate.AddDays(1);
    ++dayIndex;
    // The new season overrides the increment above, before listeners and DailyUpdates read it.
    if (gameDate.Month() == startMonth && gameDate.Day() == startDay) {
        dayIndex = 1;
        fixtureWeekOne = FirstTuesdayOfJuly(gameDate.Year());
    }
    DateChanged.Invoke();
    if (DailyUpdates) DailyUpdates();
}

void DateManager::HardReset()
{
    gameDate = host::Clock::Today();
    // A placeholder that makes GetFixtureWeek return 1 until SetDate derives the real week.
    fixtureWeekOne = gameDate;
    DateChanged.Clear();
    dayIndex = 1;
}
