/*
 * Checks how players and staff turn stored date texts into ages and dates, with
 * DateManager::gameDate as the present day. Ages compare the day of the year, unreadable birth
 * dates are replaced by fixed defaults, and a player keeps his parsed date until he is
 * deserialized. Contract texts and the birth dates drawn for new staff are covered too. The game
 * date and the log counts are global, so a test sets the date before it asks for an age.
 */
#include "model/DateManager.h"
#include "model/Player.h"
#include "model/Staff.h"

#include "host/core/Log.h"
#include "host/core/Random.h"

#include <gtest/gtest.h>

namespace {

// The log counts are cleared before each test and the game date after it, so neither carries over
// into the next one.
class RecordAge : public ::testing::Test {
protected:
    void SetUp() override { host::Log::ResetCounts(); }
    void TearDown() override { DateManager::HardReset(); }
};

} // namespace

TEST_F(RecordAge, YearsCountByDayOfTheYear)
{
    struct Case {
        const char* birth;
        host::Date gameDate;
        // The age is the difference in years, less one while the game date's day of the year is
        // below that of the birth. Born on day 61 of 1996, a player is 25 - 1 = 24 on day 60 of
        // 2021.
        int age;
    };
    const Case cases[] = {
        {"4/30/1975", host::Date(2021, 4, 29), 45},
        {"4/30/1975", host::Date(2021, 4, 30), 46},
        {"04/30/1975", host::Date(2021, 12, 31), 46},
        // Born 1 March of a common year (day 60): 29 February of a leap year (day 60) counts.
        {"3/1/1975", host::Date(2020, 2, 29), 45},
        {"3/1/1975", host::Date(2020, 2, 28), 44},
        // Born 1 March of a leap year (day 61): not yet on 29 February (day 60) nor on 1 March
        // of a common year (day 60).
        {"3/1/1996", host::Date(2020, 2, 29), 23},
        {"3/1/1996", host::Date(2021, 3, 1), 24},
        {"3/1/1996", host::Date(2021, 3, 2), 25},
        // Born 29 February: day 60, so 1 March of a common year is the birthday.
        {"2/29/2000", host::Date(2021, 2, 28), 20},
        {"2/29/2000", host::Date(2021, 3, 1), 21},
    };
    for (const Case& c : cases) {
        DateManager::gameDate = c.gameDate;
        Staff staff;
        staff._dateOfBirth = c.birth;
        // A new player for each case, because one that has parsed a birth date would not see the
        // next text.
        Player player;
        player._dateOfBirth = c.birth;
        EXPECT_EQ(staff.GetAge(), c.age) << c.birth << " at " << c.gameDate;
        EXPECT_EQ(player.GetAge(), c.age) << c.birth << " at " << c.gameDate;
        EXPECT_EQ(staff._dateOfBirth, c.birth);
    }
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 0);
}

TEST_F(RecordAge, UnreadableBirthDatesAreReset)
{
    DateManager::gameDate = host::Date(2021, 4, 30);
    for (const char* text : {"", "garbage", "13/40/1990"}) {
        host::Log::ResetCounts();
        Staff staff;
        staff._dateOfBirth = text;
        EXPECT_EQ(staff.GetAge(), 46) << text;
        // The default is written back as year-month-day, unlike the month/day/year of the inputs.
        // 30 April 1975 gives exactly 46 on this game date.
        EXPECT_EQ(staff._dateOfBirth, "1975-04-30");

        Player player;
        player._playerName = "A. Nobody";
        player._dateOfBirth = text;
        EXPECT_EQ(player.GetAge(), 28) << text;
        EXPECT_EQ(player._dateOfBirth, "1993-03-30");
        EXPECT_EQ(player.GetDateOfBirth(), host::Date(1993, 3, 30));
        // One error in all: the staff reset logs none, and the player's second question finds the
        // repaired date and does not report it again.
        EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 1) << text;
        EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Error),
                  std::string("Player A. Nobody has invalid birth date of: ") + text);
    }
}

TEST_F(RecordAge, PlayerBirthDateIsParsedOnceUntilReadAgain)
{
    DateManager::gameDate = host::Date(2021, 6, 1);
    Player player;
    player._dateOfBirth = "1/15/2000";
    EXPECT_EQ(player.GetAge(), 21);
    player._dateOfBirth = "1/15/1990";  // a later change of the text alone is not seen
    EXPECT_EQ(player.GetAge(), 21);

    // The record carries the current text, 1990, and reading it back drops the remembered date, so
    // the age becomes 2021 - 1990 = 31.
    std::vector<uint8_t> bytes = player.Serialize();
    player.Deserialize(bytes, 0, 6);
    EXPECT_EQ(player.GetAge(), 31);
}

TEST_F(RecordAge, PlayerContractTextsBecomeDates)
{
    struct Case {
        const char* start;
        const char* end;
        host::Date startDate, endDate;
    };
    const Case cases[] = {
        {"7/1/2019", "06/30/2023", host::Date(2019, 7, 1), host::Date(2023, 6, 30)},
        {"", "06/30/2022", host::Date(), host::Date(2022, 6, 30)},
        {"junk", "", host::Date(), host::Date()},
    };
    for (const Case& c : cases) {
        Player p;
        p._contractStart = c.start;
        p._contractEnd = c.end;
        p.InitialiseContract();
        EXPECT_EQ(p._contractStartDate, c.startDate) << c.start;
        EXPECT_EQ(p._contractEndDate, c.endDate) << c.end;
    }
}

TEST_F(RecordAge, NewStaffMemberIsThirtyToSixty)
{
    DateManager::gameDate = host::Date(2021, 4, 30);
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        host::Random::InitState(seed);
        Staff s;
        s.InitialiseAsNewStaffMember("K. Dalmo", 64, "Denmark", StaffType::Scout);
        const std::optional<host::Date> birth = host::Date::Parse(s._dateOfBirth);
        // Must stop the test here, since the lines below dereference the optional and doing that
        // to an empty one is undefined.
        ASSERT_TRUE(birth.has_value()) << s._dateOfBirth;
        EXPECT_EQ(s._dateOfBirth, birth->ToString());  // written "M/d/yyyy"
        const int days = host::Date::DaysBetween(*birth, DateManager::gameDate);
        // Birth dates lie a whole number of 365-day years back, with leap days ignored: 30 years
        // are 10,950 days, which reaches 8 May 1991, not 30 April. The range is therefore checked
        // in days.
        EXPECT_EQ(days % 365, 0);
        EXPECT_GE(days / 365, 30);
        EXPECT_LE(days / 365, 60);
    }
}
