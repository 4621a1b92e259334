#pragma once

#include "host/core/Date.h"
#include "host/core/Event.h"

#include <cstdint>
#include <functional>
#include <string_view>

// The game's calendar: today's game date, the day of the season and the first fixture week.
// A season runs from 7 June to 6 June of the next year; the game starts on 7 June 2020.
class DateManager {
public:
    static constexpr int32_t startYear = 2020;
    static constexpr int32_t startMonth = 6;
    static constexpr int32_t startDay = 7;

    // Today's game date; most callers read it directly.
    static inline host::Date gameDate = host::Date();
    // Day of the season: 1 on 7 June, up to 365 or 366 on 6 June.
    static inline int32_t dayIndex = 1;
    // The first Tuesday on or after 1 July of the season's first year: week 1 of the fixtures.
    static inline host::Date fixtureWeekOne = host::Date();
    // Raised after every change of the date by AdvanceDate and SetDate.
    static inline host::Event<> DateChanged;
    // The day's updates of the registries and of the user's club, run by AdvanceDate after the
    // date has moved. The season simulation installs them (its table of day steps); a reset keeps
    // them, as they belong to the program rather than to a career.
    static inline std::function<void()> DailyUpdates;

    static host::Date GetDate() { return gameDate; }
    static int32_t GetDayIndex() { return dayIndex; }
    static int32_t GetWeek() { return dayIndex / 7; }
    static int32_t GetFixtureWeek();
    static host::Date GetGameStartDate() { return host::Date(startYear, startMonth, startDay); }
    static host::Date GetEndOfSeasonDate();
    static int32_t GetDaysUntilEndOfSeason();
    static int32_t GetWeeksUntilEndOfSeason() { return GetDaysUntilEndOfSeason() / 7; }
    static bool IsOutOfSeason();
    static bool IsWeeklyProcessDay();

    // The year the season of a date began in: its own year from 7 June on, else the year before.
    static int32_t GetSeasonYear(const host::Date& date);

    static void SetDate(const host::Date& date);
    // Parses an "en-US" date text; a text that is no date is logged and changes nothing.
    static void SetDate(std::string_view text);
    // One game day on, then the day's updates of the registries and of the user's club.
    static void AdvanceDate();
    // Back to the device's date with no listeners; raises nothing.
    static void HardReset();

private:
    static host::Date FirstTuesdayOfJuly(int32_t year);
};
