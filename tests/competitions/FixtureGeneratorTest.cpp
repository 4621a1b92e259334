/*
 * Checks the season calendar of FixtureGenerator: week anchors, reserved slots, pairing of clubs
 * by round, league dates and a full generated season. The Calendar tests start from the 2020
 * season and hand leagues and reservations to one generator, while the MatchSeeds tests call its
 * static pairing function and need no world. Expected dates are mostly written through Day, which
 * relies on the same static anchors as the generator, so the first test pins those anchors to
 * literal dates. The date must be set before Reset, and reservations must be made before the dates
 * that should avoid them are asked for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "CompetitionsTestWorld.h"
#include "competitions/FixtureGenerator.h"

namespace {

using host::Date;
using TargetDate = FixtureGenerator::TargetDate;

using enum FixtureGenerator::Weekday;

// The anchors dayOne and weekOne are static and outlive a test, so SetUp puts them back to 2020
// each time; a test that moves to another season needs no cleanup.
class Calendar : public ::testing::Test {
protected:
    void SetUp() override { Season(2020); }
    // Takes the calendar year in which the season starts. 7 June is the first day on which the
    // coming season counts as the current one, so Season(2020) gives 2020/21 and not 2019/20.
    void Season(int year)
    {
        DateManager::SetDate(Date(year, 6, 7));
        generator.Reset();
    }
    // A week runs from Tuesday to Monday, so the Monday of a week is its last day: with week one
    // starting on 7 July 2020, Saturday of week 1 is 11 July and Monday of week 1 is 13 July.
    static Date Day(int week, int weekday) { return FixtureGenerator::GetGameDateFromTargetDate(TargetDate(week, weekday, 1, 1)); }
    // A league with no clubs of its own: the date list reads only its id, country and tier.
    static League Shape(const std::string& id, Country country, int tier)
    {
        return League(id, id, id, country, tier, 0, 0, 0, "", League::PlayoffType::None, false, false);
    }
    // Reserves four breaks for both leagues. The offsets are whole weeks from a Tuesday: 56 / 7 =
    // 8 gives week 9, and 91, 133 and 259 give weeks 14, 20 and 38. Adding 4 days reaches the
    // Saturday of the same week, so the midweek and the weekend slot are both taken.
    void ReserveBreaks()
    {
        const std::vector<std::string> ids = {"E_1", "E_2"};
        for (int offset : {56, 91, 133, 259}) {
            generator.AddOccupiedDate(FixtureGenerator::weekOne.AddDays(offset), ids);
            generator.AddOccupiedDate(FixtureGenerator::weekOne.AddDays(offset + 4), ids);
        }
    }
    // Wraps GetLeagueDates, whose third argument is an output that tells whether extra dates had
    // to be used. Callers that don't care about it leave the pointer null.
    std::vector<Date> Dates(const League& league, int rounds, bool* extra = nullptr)
    {
        bool extraDates = false;
        std::vector<Date> dates = generator.GetLeagueDates(league, rounds, extraDates);
        if (extra) *extra = extraDates;
        return dates;
    }

    // Declared before the generator, so it is built first and destroyed last.
    CompetitionsTestWorld world;
    FixtureGenerator generator;
};

TEST_F(Calendar, AnchorsAndTargetDatesFollowWeekOne)
{
    EXPECT_EQ(FixtureGenerator::dayOne, Date(2020, 7, 1));
    // Week one starts on the first Tuesday on or after 1 July. In 2020 that day is a Wednesday,
    // which gives 7 July; in 2025 it is itself a Tuesday, which gives 1 July, as checked at the
    // end of this test.
    EXPECT_EQ(FixtureGenerator::weekOne, Date(2020, 7, 7));
    const struct {
        int week, day;
        Date expected;
    } cases[] = {
        {1, Saturday, Date(2020, 7, 11)},  {4, Saturday, Date(2020, 8, 1)},  {9, Tuesday, Date(2020, 9, 1)},
        {14, Tuesday, Date(2020, 10, 6)},  {20, Tuesday, Date(2020, 11, 17)}, {38, Tuesday, Date(2021, 3, 23)},
        {47, Saturday, Date(2021, 5, 29)}, {1, Monday, Date(2020, 7, 13)},
    };
    for (const auto& c : cases) EXPECT_EQ(Day(c.week, c.day), c.expected) << "week " << c.week << " day " << c.day;

    Season(2025);
    EXPECT_EQ(FixtureGenerator::weekOne, Date(2025, 7, 1));
}

TEST_F(Calendar, ReservationsCoverOneSlotOfOneWeekAndKeepEachLeagueOnce)
{
    generator.AddOccupiedDate(Day(10, Saturday), {"E_1", "E_1"});
    // Friday and Saturday of week 10 fall in the same weekend slot, so this second reservation
    // hits a slot that already holds the league.
    generator.AddOccupiedDate(Day(10, Friday), {"E_1"});
    EXPECT_TRUE(generator.IsDateOccupied(Day(10, Monday), "E_1")); // Monday closes the weekend slot
    // Thursday belongs to the midweek slot of Tuesday to Thursday, which is still free in week 10.
    EXPECT_FALSE(generator.IsDateOccupied(Day(10, Thursday), "E_1"));
    EXPECT_FALSE(generator.IsDateOccupied(Day(11, Saturday), "E_1"));
    EXPECT_FALSE(generator.IsDateOccupied(Day(10, Saturday), "E_2"));

    // The same rule for the midweek slot: a reservation on Thursday also blocks the Tuesday before
    // it.
    generator.AddOccupiedDate(Day(12, Thursday), {"F_1"});
    EXPECT_TRUE(generator.IsDateOccupied(Day(12, Tuesday), "F_1"));
    generator.Reset();
    EXPECT_FALSE(generator.IsDateOccupied(Day(10, Saturday), "E_1"));

    // The table covers 49 weeks, 49 * 7 = 343 days, so the valid offsets from week one are 0 to
    // 342. One day before and one day after must throw for both writing and reading, rather than
    // land in a neighbouring week.
    for (const Date& outside : {FixtureGenerator::weekOne.AddDays(-1), FixtureGenerator::weekOne.AddDays(343)}) {
        EXPECT_THROW(generator.AddOccupiedDate(outside, {"E_1"}), std::out_of_range) << outside;
        EXPECT_THROW((void)generator.IsDateOccupied(outside, "E_1"), std::out_of_range) << outside;
    }
    EXPECT_NO_THROW((void)generator.IsDateOccupied(FixtureGenerator::weekOne.AddDays(342), "E_1"));
}

TEST_F(Calendar, TargetDateTablesAreFreshArrays)
{
    // A league id such as E_1 has no table of target dates and gives an empty list, not an error.
    const std::map<std::string, size_t> sizes = {{"F", 3}, {"UEFA_1", 17}, {"UEFA_2", 15}, {"COPA_1", 13}, {"E_1", 0}};
    for (const auto& [id, size] : sizes) EXPECT_EQ(generator.GetTargetDates(id).size(), size) << id;

    std::vector<TargetDate> first = generator.GetTargetDates("UEFA_1");
    EXPECT_EQ(first.back().targetWeek, 47);
    EXPECT_EQ(first.back().round, 7);
    EXPECT_EQ(first[4].matchCount, 16);
    // Overwrites the caller's list. The next call must still answer week 2, or one caller's edits
    // would shift the dates of the next.
    first[0].targetWeek = 99;
    EXPECT_EQ(generator.GetTargetDates("UEFA_1")[0].targetWeek, 2);
}

TEST_F(Calendar, ALoadedGameAnchorsToItsOwnSeason)
{
    // A game of the 2020/21 season loaded in March, in a run whose anchors are still another season's.
    Season(2025);
    const Date march(2021, 3, 14);
    const Date firstFixture(2020, 7, 11);
    // Both the game date and the first fixture point to 2020/21 here, while the anchors still
    // stand at 2025. Without the move, week 38 would be resolved against the wrong July.
    FixtureGenerator::SetSeasonFromLoad(march, &firstFixture);
    EXPECT_EQ(FixtureGenerator::weekOne, Date(2020, 7, 7));
    EXPECT_EQ(Day(38, Tuesday), Date(2021, 3, 23));

    // Without fixtures the game date decides; from 7 June the coming season is the current one.
    const struct {
        Date gameDate, weekOne;
    } cases[] = {{Date(2021, 3, 14), Date(2020, 7, 7)}, {Date(2021, 6, 7), Date(2021, 7, 6)}, {Date(2020, 9, 1), Date(2020, 7, 7)}};
    for (const auto& c : cases) {
        // The null pointer stands for a game without fixtures. 14 March 2021 then still belongs to
        // the season begun in July 2020, but 7 June 2021 already gives the week one of 6 July
        // 2021.
        FixtureGenerator::SetSeasonFromLoad(c.gameDate, nullptr);
        EXPECT_EQ(FixtureGenerator::weekOne, c.weekOne) << c.gameDate;
    }
}

// Home index first, round by round.
using Rounds = FixtureGenerator::Seeds;

TEST(MatchSeeds, FourClubsGiveTheWorkedRounds)
{
    // Indexes 0 to 3 are clubs. The second three rounds repeat the first three with the venues
    // swapped: {0, 3} in round 1 comes back as {3, 0} in round 4.
    const Rounds expected = {{{0, 3}, {1, 2}}, {{3, 2}, {0, 1}}, {{1, 3}, {2, 0}},
                             {{3, 0}, {2, 1}}, {{2, 3}, {1, 0}}, {{3, 1}, {0, 2}}};
    EXPECT_EQ(FixtureGenerator::GenerateMatchSeeds(4, 2), expected);
}

// Walks through each round and tallies ordered pairs, home games and runs of the same venue. An
// even number of clubs needs (teams - 1) * times rounds, so 20 clubs meeting twice need 38. An odd
// number needs teams * times, since one club rests in each round: 5 clubs meeting twice need 10.
TEST(MatchSeeds, EveryPairMeetsItsTimesWithBalancedVenuesAndByesForOddCounts)
{
    const struct {
        int teams, times, rounds;
    } cases[] = {{20, 2, 38}, {12, 4, 44}, {5, 2, 10}, {24, 2, 46}};
    for (const auto& c : cases) {
        const Rounds seeds = FixtureGenerator::GenerateMatchSeeds(c.teams, c.times);
        ASSERT_EQ(static_cast<int>(seeds.size()), c.rounds) << c.teams;
        std::map<std::pair<int, int>, int> meetings;
        std::vector<int> home(static_cast<size_t>(c.teams)), streak(static_cast<size_t>(c.teams));
        // -1 equals neither venue value, so a club's first game starts its run at 1.
        std::vector<int> lastVenue(static_cast<size_t>(c.teams), -1);
        int longest = 0;
        for (const auto& round : seeds) {
            std::set<int> playing;
            for (const auto& [a, b] : round) {
                // An odd count leaves one club per round paired with an index past the last club.
                // Skipping that pair also leaves the resting club's venue run as it was.
                if (a >= c.teams || b >= c.teams) continue; // a bye
                EXPECT_TRUE(playing.insert(a).second && playing.insert(b).second) << "a club twice in a round";
                ++meetings[{a, b}];
                ++home[static_cast<size_t>(a)];
                for (int club : {a, b}) {
                    const int venue = club == a ? 1 : 0;
                    auto i = static_cast<size_t>(club);
                    // The run grows while the venue stays the same and restarts at 1 when it
                    // changes. The bound of 3 on the longest run is tested for 20 clubs alone.
                    streak[i] = lastVenue[i] == venue ? streak[i] + 1 : 1;
                    lastVenue[i] = venue;
                    longest = std::max(longest, streak[i]);
                }
            }
            // With 5 clubs this expects 5 - 1 = 4 playing in a round; with an even count it
            // expects all of them.
            EXPECT_EQ(static_cast<int>(playing.size()), c.teams - c.teams % 2);
        }
        for (int a = 0; a < c.teams; ++a) {
            for (int b = 0; b < c.teams; ++b) {
                if (a != b) {
                    // The pair is ordered, home club first, so half the meetings fall at each
                    // ground: 12 clubs meeting 4 times give 2 home games against each opponent.
                    EXPECT_EQ((meetings[{a, b}]), c.times / 2) << c.teams << ": " << a << " v " << b;
                }
            }
        }
        for (int h : home) EXPECT_EQ(h, (c.teams - 1) * c.times / 2) << c.teams;
        if (c.teams == 20) {
            EXPECT_LE(longest, 3);
        }
    }
}

TEST_F(Calendar, LeagueDatesFillSaturdaysThenTuesdays)
{
    auto saturdays = [](int from, int to) {
        std::vector<Date> dates;
        for (int week = from; week <= to; ++week) dates.push_back(Day(week, Saturday));
        return dates;
    };
    // No reservations: a tier-1 league of 20 clubs plays the Saturdays of weeks 5 to 42.
    const League top = Shape("E_1", Country::England, 1);
    EXPECT_EQ(Dates(top, 38), saturdays(5, 42));

    // A tier-2 league of 24 clubs: the 40 Saturdays to week 44, then the Tuesdays of weeks 9 to 19.
    std::vector<Date> expected = saturdays(5, 44);
    for (int week : {9, 11, 13, 15, 17, 19}) expected.push_back(Day(week, Tuesday));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Dates(Shape("E_2", Country::England, 2), 46), expected);

    // The breaks reserved: 37 free Saturdays and week 11's Tuesday (week 9's is a break).
    ReserveBreaks();
    std::vector<Date> withBreaks;
    // Weeks 5 to 45 hold 41 Saturdays. The breaks take those of weeks 9, 14, 20 and 38, which
    // leaves 37, one short of the 38 rounds, so a single Tuesday has to fill the gap.
    for (const Date& d : saturdays(5, 45))
        if (!generator.IsDateOccupied(d, "E_1")) withBreaks.push_back(d);
    ASSERT_EQ(withBreaks.size(), 37u);
    withBreaks.push_back(Day(11, Tuesday));
    std::sort(withBreaks.begin(), withBreaks.end());
    EXPECT_EQ(Dates(top, 38), withBreaks);

    // 28 clubs in tier 2: 36 Saturdays, the odd-week Tuesdays 11 to 43 and week 6's, no extra dates.
    bool extra = true;
    // 28 clubs need 54 rounds. The 40 Saturdays to week 44 lose four to the breaks and give 36;
    // the 17 odd-week Tuesdays from 11 to 43 bring that to 53, and the Tuesday of week 6 completes
    // it.
    const std::vector<Date> big = Dates(Shape("E_2", Country::England, 2), 54, &extra);
    EXPECT_FALSE(extra);
    EXPECT_EQ(std::count_if(big.begin(), big.end(), [](const Date& d) { return d.DayOfWeek() == Saturday; }), 36);
    EXPECT_NE(std::find(big.begin(), big.end(), Day(6, Tuesday)), big.end());
    EXPECT_NE(std::find(big.begin(), big.end(), Day(43, Tuesday)), big.end());
    EXPECT_EQ(std::count_if(big.begin(), big.end(), [](const Date& d) { return d.DayOfWeek() == Tuesday; }), 18);
}

TEST_F(Calendar, TheFirstSaturdayIsTakenEvenWhenReservedAndExtraDatesComeLast)
{
    const League league = Shape("E_1", Country::England, 1);
    // Blocks the Saturdays of weeks 5 to 45 and the Tuesdays of weeks 6 to 45, so that no ordinary
    // free date is left for the six rounds.
    for (int week = 5; week <= 45; ++week) generator.AddOccupiedDate(Day(week, Saturday), {"E_1"});
    for (int week = 6; week <= 45; ++week) generator.AddOccupiedDate(Day(week, Tuesday), {"E_1"});
    bool extra = false;
    const std::vector<Date> dates = Dates(league, 6, &extra);
    EXPECT_TRUE(extra);
    // One forced Saturday and five extra dates make the six rounds. The extra dates lie in midweek
    // slots that were reserved above, so a reservation does not keep them out.
    const std::vector<Date> expected = {Day(5, Saturday),  Day(7, Tuesday),   Day(12, Thursday),
                                        Day(19, Thursday), Day(28, Thursday), Day(37, Thursday)};
    EXPECT_EQ(dates, expected);
}

// The whole built-in world generated: every league's rounds in order on its days, and the
// play-off placeholders after each league.
TEST_F(Calendar, ASeasonHoldsEveryLeagueFixtureOnItsDaysAndThePlayoffPlaceholders)
{
    // The clubs have to be in the world before the leagues are initialised, and the leagues before
    // the generator runs. The list in generated owns the fixtures, and the raw pointers collected
    // below are valid as long as it lives.
    world.AddLeagueClubs();
    CompetitionManager::InitialiseLeagues();
    const FixtureGenerator::FixtureList generated = generator.GenerateFixtures(true);
    // Friendlies and the continental placeholders are checked with their own generators.
    std::vector<const Fixture*> fixtures;
    for (const auto& f : generated)
        if (f->_fixtureType == FixtureType::League || f->_fixtureType == FixtureType::Playoffs) fixtures.push_back(f.get());

    std::map<std::string, std::vector<const Fixture*>> byCompetition;
    for (const Fixture* f : fixtures) byCompetition[f->_compID].push_back(f);
    int leagueFixtures = 0;
    for (const auto& league : CompetitionManager::Leagues) {
        const int n = league->GetTeamCount();
        const int times = league->_country == Country::Scotland ? 2 : 1;
        const std::vector<const Fixture*>& games = byCompetition[league->_compID];
        // n * (n - 1) counts each pair once at home and once away, so 20 clubs give 380 games.
        // Scotland plays that set twice: 12 clubs would give 12 * 11 * 2 = 264.
        ASSERT_EQ(static_cast<int>(games.size()), n * (n - 1) * times) << league->_compID;
        leagueFixtures += static_cast<int>(games.size());

        const bool oneDayRounds = league->_country == Country::England && league->_tier >= 3;
        const int lastRound = games.back()->_round;
        std::map<int, std::set<Date>> daysOfRound;
        for (size_t i = 0; i < games.size(); ++i) {
            const Fixture& f = *games[i];
            EXPECT_EQ(f._fixtureType, FixtureType::League);
            EXPECT_NE(f._homeTeamID, f._awayTeamID);
            EXPECT_EQ(f._dateString, f._matchDate.ToString());
            if (i > 0) {
                EXPECT_GE(f._round, games[i - 1]->_round);
                // Inside a round the date may step back by one day, as when a Sunday game is
                // listed before a Saturday one. A new round may not start before the date of the
                // game listed just before it.
                EXPECT_GE(f._matchDate, games[i - 1]->_matchDate.AddDays(games[i - 1]->_round == f._round ? -1 : 0));
            }
            daysOfRound[f._round].insert(f._matchDate);
        }
        // A skipped round number would leave fewer entries than the last round's number. This is
        // counted before the lookups below, because operator[] would add an empty entry for a
        // missing round.
        EXPECT_EQ(static_cast<int>(daysOfRound.size()), lastRound) << league->_compID;
        EXPECT_EQ(daysOfRound[lastRound].size(), 1u) << league->_compID;
        EXPECT_EQ(*daysOfRound[1].begin(), Day(5, Saturday)) << league->_compID;
        // Leagues below the second tier in England play a round on one day, while the others
        // spread the first round over two. The last round is on one day for every league.
        EXPECT_EQ(daysOfRound[1].size(), oneDayRounds ? 1u : 2u) << league->_compID;

        const std::vector<TargetDate> slots = league->GetPlayoffDates();
        const std::vector<const Fixture*>& playoffs = byCompetition[league->_playoffID];
        // A league without a play-off id must have no placeholders, even if it lists play-off
        // dates.
        ASSERT_EQ(playoffs.size(), league->_playoffID.empty() ? 0u : slots.size()) << league->_compID;
        for (size_t k = 0; k < playoffs.size(); ++k) {
            EXPECT_EQ(playoffs[k]->_matchDate, FixtureGenerator::GetGameDateFromTargetDate(slots[k]));
            // The first four slots belong to round 1 and any later ones to round 2. The home id of
            // -1 marks a tie whose clubs are not known yet.
            EXPECT_EQ(playoffs[k]->_round, k < 4 ? 1 : 2);
            EXPECT_EQ(playoffs[k]->_homeTeamID, -1);
            EXPECT_EQ(playoffs[k]->_fixtureType, FixtureType::Playoffs);
        }
    }
    EXPECT_EQ(leagueFixtures, 14196);
    EXPECT_EQ(fixtures.size(), 14196u + 103u);
}

} // namespace
