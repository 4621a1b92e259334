/*
 * Checks a season calendar that keeps its state in static members: the current date, the day
 * number within the season and the Tuesday that opens fixture week one. Expected values come from
 * tables of dates worked out by hand, and stepping day by day is compared with setting the same
 * date directly. Listeners on the date event and the installed daily update are checked for when
 * they run and what a reset does to them. Because the state is static, the fixture resets it
 * around every test.
 */
#include "model/DateManager.h"

#include "host/core/Clock.h"
#include "host/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using host::Date;

namespace {

class DateManagerTest : public ::testing::Test {
protected:
    // Date, listeners and log counts are shared by the whole process, so a test that skipped this
    // would start from whatever the previous one left.
    void SetUp() override
    {
        DateManager::HardReset();
        host::Log::ResetCounts();
    }
    void TearDown() override { DateManager::HardReset(); }
};

TEST_F(DateManagerTest, SetDateComputesSeasonDayAndFixtureWeeks)
{
    struct Case {
        Date date;
        int dayIndex;
        Date fixtureWeekOne;
        int week;
        int fixtureWeek;
    };
    // Day 1 is 7 June, and the week is the day index divided by 7 without remainder: 30 June is
    // day 24, week 3. Week one starts on the first Tuesday on or after 1 July. The fixture week
    // rounds down before adding 1, so 6 June 2021, 334 days after 7 July 2020, gives 47 + 1 = 48.
    const Case cases[] = {
        {{2020, 6, 7}, 1, {2020, 7, 7}, 0, -3},  // 30 days before week one: -30 / 7 -> -4, + 1
        {{2020, 6, 13}, 7, {2020, 7, 7}, 1, -2},
        {{2020, 6, 23}, 17, {2020, 7, 7}, 2, -1},  // 14 days before
        {{2020, 6, 24}, 18, {2020, 7, 7}, 2, 0},   // 13 days before
        {{2020, 6, 30}, 24, {2020, 7, 7}, 3, 0},   // 7 days before
        {{2020, 7, 1}, 25, {2020, 7, 7}, 3, 1},    // 6 days before
        {{2020, 7, 7}, 31, {2020, 7, 7}, 4, 1},
        {{2020, 7, 13}, 37, {2020, 7, 7}, 5, 1},
        {{2020, 7, 14}, 38, {2020, 7, 7}, 5, 2},
        {{2021, 6, 6}, 365, {2020, 7, 7}, 52, 48},
        {{2021, 6, 7}, 1, {2021, 7, 6}, 0, -3},
        {{2024, 2, 29}, 268, {2023, 7, 4}, 38, 35},
        {{2024, 6, 6}, 366, {2023, 7, 4}, 52, 49},
        {{2026, 7, 1}, 25, {2026, 7, 7}, 3, 1},  // 1 July itself a Wednesday: week one starts the 7th
        {{2025, 7, 1}, 25, {2025, 7, 1}, 3, 1},  // 1 July itself a Tuesday
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.ToString());
        DateManager::SetDate(c.date);
        EXPECT_EQ(DateManager::gameDate, c.date);
        EXPECT_EQ(DateManager::GetDayIndex(), c.dayIndex);
        EXPECT_EQ(DateManager::fixtureWeekOne, c.fixtureWeekOne);
        // Days of the week count from Sunday as 0, so 2 is Tuesday.
        EXPECT_EQ(DateManager::fixtureWeekOne.DayOfWeek(), 2);
        EXPECT_EQ(DateManager::GetWeek(), c.week);
        EXPECT_EQ(DateManager::GetFixtureWeek(), c.fixtureWeek);
    }
}

TEST_F(DateManagerTest, AdvanceDateKeepsTheSameStateAsSetDateAcrossSeasons)
{
    // Four seasons, one of them over 29 February: every day the advanced state must equal the state
    // of setting that date afresh, and 7 June restarts the season.
    DateManager::SetDate(Date(2020, 6, 7));
    // The opening 7 June 2020 is set, not advanced to, so the four counted starts are those of
    // 2021 to 2024.
    int seasonStarts = 0;
    int longestSeason = 0;
    while (DateManager::gameDate < Date(2024, 6, 10)) {
        // Read before advancing, so the last day of a season is still seen: 6 June 2024 is day 366
        // because that season contains 29 February.
        longestSeason = std::max(longestSeason, DateManager::dayIndex);
        DateManager::AdvanceDate();
        const Date advanced = DateManager::gameDate;
        const int advancedIndex = DateManager::dayIndex;
        const Date advancedWeekOne = DateManager::fixtureWeekOne;
        if (advancedIndex == 1) ++seasonStarts;
        // Overwrites the advanced state, which is why it was copied first. The next step then
        // starts from a freshly set date, so one wrong step cannot carry over into later ones.
        DateManager::SetDate(advanced);
        ASSERT_EQ(advancedIndex, DateManager::dayIndex) << advanced.ToString();
        ASSERT_EQ(advancedWeekOne, DateManager::fixtureWeekOne) << advanced.ToString();
    }
    EXPECT_EQ(seasonStarts, 4);
    EXPECT_EQ(longestSeason, 366);

    DateManager::SetDate(Date(2021, 6, 6));
    DateManager::AdvanceDate();
    EXPECT_EQ(DateManager::gameDate, Date(2021, 6, 7));
    EXPECT_EQ(DateManager::dayIndex, 1);
    EXPECT_EQ(DateManager::fixtureWeekOne, Date(2021, 7, 6));
}

TEST_F(DateManagerTest, EndOfSeason)
{
    struct Case {
        Date today;
        Date end;
        int days;
        bool outOfSeason;
    };
    // The end is the next 7 June, and that day itself counts as 0 days left; 8 June already looks
    // to the following year. Dates up to and including 7 June 2020 point to 2021 instead. Out of
    // season begins 3 days before the end: 4 June 2021 is out, 3 June is not.
    const Case cases[] = {
        {{2020, 6, 7}, {2021, 6, 7}, 365, false},
        {{2020, 6, 1}, {2021, 6, 7}, 371, false},  // the first year has no season ending in June
        {{2020, 6, 5}, {2021, 6, 7}, 367, false},
        {{2020, 12, 25}, {2021, 6, 7}, 164, false},
        {{2021, 5, 31}, {2021, 6, 7}, 7, false},
        {{2021, 6, 3}, {2021, 6, 7}, 4, false},
        {{2021, 6, 4}, {2021, 6, 7}, 3, true},
        {{2021, 6, 5}, {2021, 6, 7}, 2, true},
        {{2021, 6, 7}, {2021, 6, 7}, 0, true},
        {{2021, 6, 8}, {2022, 6, 7}, 364, false},
        {{2024, 1, 1}, {2024, 6, 7}, 158, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today.ToString());
        DateManager::SetDate(c.today);
        EXPECT_EQ(DateManager::GetEndOfSeasonDate(), c.end);
        EXPECT_EQ(DateManager::GetDaysUntilEndOfSeason(), c.days);
        // Whole weeks, rounded down: 164 days give 23, and 4 days give 0.
        EXPECT_EQ(DateManager::GetWeeksUntilEndOfSeason(), c.days / 7);
        EXPECT_EQ(DateManager::IsOutOfSeason(), c.outOfSeason);
    }
}

TEST_F(DateManagerTest, WeeklyProcessDayIsFridayWithJuneExceptions)
{
    struct Case {
        Date friday;
        bool weekly;
    };
    // The day of the month alone does not decide: 8 June is a process day in 2029 but not in 2035,
    // though both are Fridays.
    const Case juneFridays[] = {
        {{2024, 6, 7}, false}, {{2024, 6, 14}, true}, {{2024, 6, 21}, true}, {{2024, 6, 28}, true},
        {{2029, 6, 8}, true},  {{2035, 6, 8}, false}, {{2035, 6, 1}, true},  {{2035, 6, 15}, true},
        {{2030, 6, 7}, false},
    };
    for (const auto& c : juneFridays) {
        SCOPED_TRACE(c.friday.ToString());
        ASSERT_EQ(c.friday.DayOfWeek(), 5);
        DateManager::SetDate(c.friday);
        EXPECT_EQ(DateManager::IsWeeklyProcessDay(), c.weekly);
    }
    // Outside June: every Friday and nothing else.
    for (Date d(2024, 7, 1); d < Date(2026, 6, 1); d = d.AddDays(1)) {
        // June has its own rules, covered by the table above, so June 2025 is left out of the
        // plain Friday check.
        if (d.Month() == 6) continue;
        DateManager::SetDate(d);
        ASSERT_EQ(DateManager::IsWeeklyProcessDay(), d.DayOfWeek() == 5) << d.ToString();
    }
}

TEST_F(DateManagerTest, SetDateFromTextAndRejectedTexts)
{
    int raised = 0;
    // The listener refers to a local variable that is gone when TearDown runs, so HardReset must
    // drop it without raising the event.
    DateManager::DateChanged.Subscribe([&] { ++raised; });

    // Text is read month first. The explicit string_view picks the text overload.
    DateManager::SetDate(std::string_view("06/30/2021"));
    EXPECT_EQ(DateManager::gameDate, Date(2021, 6, 30));
    EXPECT_EQ(DateManager::dayIndex, 24);
    EXPECT_EQ(raised, 1);

    // A rejected text logs one error, leaves date, day index and week one as they were, and raises
    // nothing. 30 February fails although its shape is right, and so does 1/1/0001.
    for (const char* text : {"garbage", "", "2/30/2021", "1/1/0001"}) {
        SCOPED_TRACE(text);
        host::Log::ResetCounts();
        DateManager::SetDate(std::string_view(text));
        EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 1);
        EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Error), "Not a valid date");
        EXPECT_EQ(DateManager::gameDate, Date(2021, 6, 30));
        EXPECT_EQ(DateManager::dayIndex, 24);
        EXPECT_EQ(DateManager::fixtureWeekOne, Date(2021, 7, 6));
        EXPECT_EQ(raised, 1);
    }
}

TEST_F(DateManagerTest, HardResetDropsListenersAndRaisesNothing)
{
    int raised = 0;
    DateManager::DateChanged.Subscribe([&] { ++raised; });
    DateManager::SetDate(Date(2022, 1, 10));
    ASSERT_EQ(raised, 1);

    DateManager::HardReset();
    // A reset does not derive these from the date: the index is 1 and week one is today, whatever
    // the time of year.
    EXPECT_EQ(DateManager::GetDayIndex(), 1);
    EXPECT_EQ(DateManager::gameDate, host::Clock::Today());
    EXPECT_EQ(DateManager::fixtureWeekOne, host::Clock::Today());
    EXPECT_EQ(raised, 1);
    DateManager::SetDate(Date(2022, 1, 11));
    EXPECT_EQ(raised, 1);
}

// The calendar only moves the date and raises the event; the updates of the day are whatever the
// season simulation installs, run after the listeners have seen the new date.
TEST_F(DateManagerTest, AdvanceDateRaisesThenRunsTheDailyUpdatesInOrder)
{
    std::vector<std::string> calls;
    // HardReset leaves DailyUpdates in place, so the fixture cannot undo the replacement. The old
    // value is kept here and put back at the end; otherwise later tests would call a lambda that
    // refers to a destroyed vector.
    const auto installed = DateManager::DailyUpdates;
    DateManager::DailyUpdates = [&calls] { calls.push_back("daily " + DateManager::gameDate.ToString()); };
    // Set before subscribing, so no "changed" entry is recorded. The list expected below also
    // shows that SetDate does not run the daily updates.
    DateManager::SetDate(Date(2020, 8, 1));
    DateManager::DateChanged.Subscribe([&] {
        calls.push_back("changed " + DateManager::gameDate.ToString() + " " + std::to_string(DateManager::dayIndex));
    });
    DateManager::AdvanceDate();
    // 2 August is day 57: 24 days to 30 June, 31 in July, then 2.
    EXPECT_EQ(calls, (std::vector<std::string>{"changed 8/2/2020 57", "daily 8/2/2020"}));

    // A reset drops the listeners but keeps the installed updates.
    DateManager::HardReset();
    DateManager::SetDate(Date(2020, 8, 1));
    calls.clear();
    DateManager::AdvanceDate();
    EXPECT_EQ(calls, (std::vector<std::string>{"daily 8/2/2020"}));
    DateManager::DailyUpdates = installed;
}

} // namespace
