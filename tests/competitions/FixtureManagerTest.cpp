/*
 * Checks the static fixture store of FixtureManager: its queries by club, date, month and
 * competition, the ids it hands out, its loading and saving, and the mails it sends for the user's
 * club. Add puts fixtures straight onto AllFixtures with an id equal to their position, and Ids
 * turns an answer into a list of such ids. Several tests ask a question before a change and again
 * after it, because answers or indexes are kept between queries. The store is shared by the whole
 * process, so it is emptied before and after each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>

#include "competitions/ContinentalDraw.h"
#include "competitions/FixtureManager.h"
#include "competitions/League.h"
#include "model/BinaryReader.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/ScreenRequests.h"
#include "model/World.h"
#include "support/TestOutput.h"
#include "support/WorldBuilder.h"

namespace {

using host::Date;

// A small season around three clubs: ids 1, 2, 3; the game date is set per test.
class FixtureStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        FixtureManager::HardReset();
        // The club with id n stands at clubs[n - 1], so clubs[0] is club 1 in the pointer queries
        // and the id queries alike.
        for (int16_t id : {1, 2, 3}) {
            clubs.push_back(std::make_unique<Club>());
            clubs.back()->_clubID = id;
        }
    }
    void TearDown() override { FixtureManager::HardReset(); }

    // Goes round AddFixture and its numbering. Only the date string and the club ids are given;
    // Initialise works from them and the club list. The id is the size before the push, which
    // makes it the fixture's position.
    Fixture* Add(const char* comp, Date date, int32_t home, int32_t away, bool played = false)
    {
        auto f = std::make_unique<Fixture>();
        f->_compID = comp;
        f->_dateString = date.ToString();
        f->_homeTeamID = home;
        f->_awayTeamID = away;
        f->_played = played;
        f->Initialise(clubs);
        f->_gameID = static_cast<int32_t>(FixtureManager::AllFixtures.size());
        FixtureManager::AllFixtures.push_back(std::move(f));
        return FixtureManager::AllFixtures.back().get();
    }

    // Keeps the order of the answer, so comparing with a list of ids checks the order too. The
    // list may hold no null pointers.
    static std::vector<int32_t> Ids(const std::vector<Fixture*>& list)
    {
        std::vector<int32_t> ids;
        for (const Fixture* f : list) ids.push_back(f->_gameID);
        return ids;
    }

    // Stored fixtures refer to these clubs; TearDown empties the store before this member is
    // destroyed.
    std::vector<std::unique_ptr<Club>> clubs;
};

TEST_F(FixtureStore, NextFixtureByClubSkipsPlayedAndPastAndTakesEarliest)
{
    DateManager::SetDate(Date(2020, 9, 12));
    Add("E_1", Date(2020, 9, 19), 1, 2);        // 0: later
    Add("E_1", Date(2020, 9, 5), 1, 3);         // 1: past, unplayed
    Add("E_1", Date(2020, 9, 12), 2, 1, true);  // 2: today, played
    Add("E_1C", Date(2020, 9, 12), 1, 3);       // 3: today, unplayed
    Add("E_1", Date(2020, 9, 12), 2, 3);        // 4: other clubs
    // Club 1 has 0 on the 19th, 1 in the past, 2 already played and 3 today. Today still counts as
    // upcoming, so 3 comes before 0.
    EXPECT_EQ(FixtureManager::GetNextFixtureForClub(clubs[0].get())->_gameID, 3);
    // The id form ignores dates: the first unplayed in store order, even a past one.
    EXPECT_EQ(FixtureManager::GetNextFixtureForClub(1)->_gameID, 0);
    EXPECT_EQ(FixtureManager::GetNextFixtureForClubInCompetition(clubs[0].get(), "E_1")->_gameID, 0);
    EXPECT_EQ(FixtureManager::GetNextFixtureForClub(nullptr), nullptr);
    EXPECT_EQ(FixtureManager::GetNextFixtureForClub(99), nullptr);
}

TEST_F(FixtureStore, LastXFixturesNewestFirstWithCountRules)
{
    DateManager::SetDate(Date(2020, 10, 1));
    Add("E_1", Date(2020, 8, 1), 1, 2, true);   // 0
    Add("E_1C", Date(2020, 8, 20), 3, 1, true); // 1
    Add("E_1", Date(2020, 8, 10), 1, 3, true);  // 2
    Add("E_1", Date(2020, 8, 10), 2, 1, true);  // 3: same day as 2, keeps store order
    Add("E_1", Date(2020, 9, 1), 1, 2);         // 4: unplayed

    struct Case {
        int count;
        std::vector<int32_t> all, league;
    };
    // By date the played matches run 20 August (1), 10 August (2 and 3) and 1 August (0). A count
    // of 0 means no limit for the club query but an empty answer for the competition query, while
    // -1 is unlimited in both. A count above the number played, such as 6, returns what there is.
    const Case cases[] = {
        {-1, {1, 2, 3, 0}, {2, 3, 0}},
        {0, {1, 2, 3, 0}, {}},
        {2, {1, 2}, {2, 3}},
        {4, {1, 2, 3, 0}, {2, 3, 0}},
        {6, {1, 2, 3, 0}, {2, 3, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ids(FixtureManager::GetLastXFixturesForClub(1, c.count)), c.all) << "count " << c.count;
        EXPECT_EQ(Ids(FixtureManager::GetLastXFixturesForClubAndCompetition(1, "E_1", c.count)), c.league)
            << "count " << c.count;
    }
}

// The last fixtures of a club are kept between queries: each change below must show in the next
// answer, never the answer from before it.
TEST_F(FixtureStore, LastXFixturesSeeEveryChangeAfterAnEarlierQuery)
{
    struct Case {
        const char* change;
        std::function<void()> apply;
        std::vector<int32_t> expected;
    };
    const auto fixture = [](int id) { return FixtureManager::AllFixtures[static_cast<size_t>(id)].get(); };
    // The match is dated 25 August, later than every fixture of the starting store, so it heads
    // the answer. The id given survives a push onto the list and SetFixtures, but AddFixture
    // replaces it with its own, here 4 instead of 9.
    const auto played = [](int32_t gameID, int32_t home, int32_t away) {
        auto f = std::make_unique<Fixture>();
        f->_gameID = gameID;
        f->_matchDate = Date(2020, 8, 25);
        f->_dateString = f->_matchDate.ToString();
        f->_homeTeamID = home;
        f->_awayTeamID = away;
        f->_played = true;
        return f;
    };
    // The changes by hand write straight to a field and tell the manager nothing, so a kept answer
    // cannot be returned without looking at the fixtures again. Moving fixture 0 from 1 to 30
    // August, for example, puts it ahead of fixture 1 on 10 August and turns {1, 0} into {0, 1}.
    const Case cases[] = {
        {"nothing", [] {}, {1, 0}},
        {"a result set by hand", [&] { fixture(2)->_played = true; }, {2, 1, 0}},
        {"a result taken back by hand", [&] { fixture(1)->_played = false; }, {0}},
        {"a date moved by hand", [&] { fixture(0)->_matchDate = Date(2020, 8, 30); }, {0, 1}},
        {"a club moved by hand", [&] { fixture(0)->_homeTeamID = 3; }, {1}},
        {"a fixture drawn for the club and played",
         [&] {
             // Fixture 3 is dated 15 August, so once it is club 1's and played it comes ahead of 1
             // and 0. It did not involve club 1 at the earlier query.
             Fixture& drawn = *fixture(3);
             drawn._homeTeamID = 1;
             drawn._played = true;
             FixtureManager::ResultRecorded(drawn);
         },
         {3, 1, 0}},
        {"a fixture added", [&] { FixtureManager::AddFixture(played(9, 2, 1), true); }, {4, 1, 0}},
        {"a fixture pushed onto the list",
         [&] { FixtureManager::AllFixtures.push_back(played(9, 1, 3)); }, {9, 1, 0}},
        {"the store replaced",
         [&] {
             FixtureManager::FixtureList list;
             list.push_back(played(7, 1, 2));
             FixtureManager::SetFixtures(std::move(list));
         },
         {7}},
        {"the store emptied", [] { FixtureManager::HardReset(); }, {}},
    };
    for (const Case& c : cases) {
        FixtureManager::HardReset();
        DateManager::SetDate(Date(2020, 10, 1));
        Add("E_1", Date(2020, 8, 1), 1, 2, true);  // 0
        Add("E_1", Date(2020, 8, 10), 3, 1, true); // 1
        Add("E_1", Date(2020, 8, 20), 1, 3);       // 2: unplayed
        Add("E_1", Date(2020, 8, 15), 2, 3);       // 3: other clubs
        ASSERT_EQ(Ids(FixtureManager::GetLastXFixturesForClub(1, 10)), (std::vector<int32_t>{1, 0}));
        // Another club's query in between must not stand in for club 1's.
        ASSERT_EQ(Ids(FixtureManager::GetLastXFixturesForClub(2, 10)), (std::vector<int32_t>{0}));
        // Asking for club 1 again makes its answer the latest one before the change, which is
        // where an outdated answer would show.
        ASSERT_EQ(Ids(FixtureManager::GetLastXFixturesForClub(1, 10)), (std::vector<int32_t>{1, 0}));
        c.apply();
        EXPECT_EQ(Ids(FixtureManager::GetLastXFixturesForClub(1, 10)), c.expected) << c.change;
    }
}

TEST_F(FixtureStore, DateQueries)
{
    DateManager::SetDate(Date(2021, 3, 15));
    Add("E_1", Date(2021, 2, 28), 1, 2, true); // 0
    Add("E_1", Date(2021, 3, 1), 2, 3);        // 1
    Add("E_2", Date(2021, 3, 15), 3, 1);       // 2
    Add("E_1", Date(2021, 3, 31), 1, 3);       // 3
    Add("E_1", Date(2020, 3, 20), 1, 2, true); // 4: March a year earlier

    EXPECT_EQ(Ids(FixtureManager::GetFixturesForDate(Date(2021, 3, 15))), (std::vector<int32_t>{2}));
    EXPECT_EQ(Ids(FixtureManager::GetFixturesFromDate(Date(2021, 3, 15))), (std::vector<int32_t>{2, 3}));
    // The month query over all clubs takes a year and leaves out fixture 4, from March 2020. The
    // club form below takes none and includes it.
    EXPECT_EQ(Ids(FixtureManager::GetAllFixturesForMonth(3, 2021)), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Ids(FixtureManager::GetFixturesForClubForMonth(clubs[0].get(), 3)), (std::vector<int32_t>{2, 3, 4}));
    // Both end dates belong to the range: 0 falls on the first day and 2 on the last.
    EXPECT_EQ(Ids(FixtureManager::GetAllFixturesBetweenDates(Date(2021, 2, 28), Date(2021, 3, 15))),
              (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(Ids(FixtureManager::GetFixturesForCompetitionForDate("E_1", Date(2021, 3, 1))),
              (std::vector<int32_t>{1}));
    // The last argument chooses between matches played (true) and still to be played (false).
    EXPECT_EQ(Ids(FixtureManager::GetFixturesForClubFromDate(1, Date(2021, 3, 1), false)),
              (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(Ids(FixtureManager::GetFixturesForClubFromDate(clubs[0].get(), Date(2020, 1, 1), true)),
              (std::vector<int32_t>{0, 4}));
    EXPECT_EQ(Ids(FixtureManager::GetAllFixturesForClubInCompetition(3, "E_1")), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(Ids(FixtureManager::GetAllFixturesForCompetition("E_2")), (std::vector<int32_t>{2}));
    EXPECT_TRUE(FixtureManager::GetAllFixturesForClub(static_cast<const Club*>(nullptr)).empty());
    EXPECT_EQ(FixtureManager::GetFixture(3)->_dateString, "3/31/2021");
    EXPECT_EQ(FixtureManager::GetFixture(77), nullptr);
}

// The by-club questions read an index of the clubs' fixtures: it must follow every change of the
// store, a draw into a fixture already there, and a fixture that no longer names the club.
TEST_F(FixtureStore, TheByClubQuestionsFollowTheStoreAndTheDraws)
{
    DateManager::SetDate(Date(2021, 3, 1));
    const Club* one = clubs[0].get();
    // This one matches by club pointer and byID by club id. Both are asked after each change,
    // because a fixture holds the two separately.
    const auto march = [one] { return Ids(FixtureManager::GetFixturesForClubForMonth(one, 3)); };
    const auto byID = [] { return Ids(FixtureManager::GetAllFixturesForClub(1)); };
    Add("E_1", Date(2021, 3, 6), 1, 2);         // 0
    Fixture* open = Add("UEFA_1", Date(2021, 3, 10), -1, -1); // 1: not drawn yet
    Add("E_1", Date(2021, 3, 13), 3, 1);        // 2
    EXPECT_EQ(march(), (std::vector<int32_t>{0, 2}));

    // SetClubs changes fixture 1 in place, so the size of the store gives no hint that club 1 has
    // gained a match.
    ContinentalDraw::SetClubs(*open, clubs[1].get(), clubs[0].get(), -1);
    EXPECT_EQ(march(), (std::vector<int32_t>{0, 1, 2})) << "the draw named the club";
    EXPECT_EQ(byID(), (std::vector<int32_t>{0, 1, 2})) << "the draw named the club's id";
    EXPECT_EQ(Ids(FixtureManager::GetFixturesForClubFromDate(one, Date(2021, 3, 8), false)), (std::vector<int32_t>{1, 2}));

    Add("E_1", Date(2021, 3, 20), 1, 3);        // 3: pushed straight into the store
    EXPECT_EQ(march(), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(byID(), (std::vector<int32_t>{0, 1, 2, 3}));
    // Pointer and id are both rewritten by hand with no call to the manager, so a fixture once
    // listed under club 1 has to be matched again before it is returned.
    FixtureManager::AllFixtures[0]->_homeTeam = clubs[2].get();
    FixtureManager::AllFixtures[0]->_homeTeamID = 3;
    EXPECT_EQ(march(), (std::vector<int32_t>{1, 2, 3})) << "a fixture that no longer names the club";
    EXPECT_EQ(byID(), (std::vector<int32_t>{1, 2, 3})) << "a fixture that no longer names the club's id";
    EXPECT_EQ(FixtureManager::GetNextFixtureForClub(1)->_gameID, 1);
    auto added = std::make_unique<Fixture>();
    added->_compID = "E_1";
    added->_matchDate = Date(2021, 3, 27);
    added->_homeTeam = clubs[1].get();
    added->_homeTeamID = 2;
    added->_awayTeam = clubs[0].get();
    added->_awayTeamID = 1;
    FixtureManager::AddFixture(std::move(added), true); // 4: added through the store
    EXPECT_EQ(march(), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(byID(), (std::vector<int32_t>{1, 2, 3, 4}));

    // Emptied and refilled to the same size: the new fixtures are read, never the old ones.
    FixtureManager::HardReset();
    Add("E_1", Date(2021, 3, 27), 2, 3);
    Add("E_1", Date(2021, 4, 3), 1, 2);
    Add("E_1", Date(2021, 3, 31), 2, 1);
    Add("E_1", Date(2021, 3, 3), 3, 2);
    // Club 1 is in 1 (3 April) and 2 (31 March), so only 2 belongs to March. The next fixture by
    // id is still 1, the first in store order and not the earliest.
    EXPECT_EQ(march(), (std::vector<int32_t>{2}));
    EXPECT_EQ(byID(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(FixtureManager::GetNextFixtureForClub(1)->_gameID, 1);
    EXPECT_TRUE(FixtureManager::GetFixturesForClubForMonth(nullptr, 3).empty());
}

// The by-date question reads an index of the dates' fixtures: it must follow every change of the
// store after an earlier answer, in store order, and a fixture moved to another date in place.
TEST_F(FixtureStore, TheByDateQuestionFollowsTheStoreAndMovedDates)
{
    // The game date lies before every fixture of this test, as SetFixtures refuses an unplayed
    // fixture from the past.
    DateManager::SetDate(Date(2021, 3, 1));
    const Date day(2021, 3, 6);
    const auto onDay = [day] { return Ids(FixtureManager::GetFixturesForDate(day)); };
    const auto dated = [](const Date& date) {
        auto f = std::make_unique<Fixture>();
        f->_compID = "E_1";
        f->_matchDate = date;
        f->_dateString = date.ToString();
        f->_homeTeamID = 1;
        f->_awayTeamID = 2;
        return f;
    };
    struct Case {
        const char* change;
        std::function<void()> apply;
        std::vector<int32_t> expected;
    };
    const Case cases[] = {
        {"nothing", [] {}, {0, 2}},
        {"a fixture added", [&] { FixtureManager::AddFixture(dated(day), true); }, {0, 2, 4}},
        {"fixtures added together",
         [&] {
             // AddFixtures starts its numbers at 0 here even though the store already holds four
             // fixtures. The first of the list gets 0 and falls on the next day; the second gets 1
             // and joins the day behind 0 and 2.
             FixtureManager::FixtureList list;
             list.push_back(dated(day.AddDays(1)));
             list.push_back(dated(day));
             FixtureManager::AddFixtures(std::move(list));
         },
         {0, 2, 1}},
        {"a fixture pushed onto the list", [&] { Add("E_1", day, 3, 1); }, {0, 2, 4}},
        {"a fixture moved onto the day",
         [] {
             Fixture& moved = *FixtureManager::AllFixtures[1];
             // The old date has to be read before it is overwritten, because DateMoved needs it.
             // Fixture 1 then appears between 0 and 2, in store order rather than at the end.
             const Date from = moved._matchDate;
             moved._matchDate = Date(2021, 3, 6);
             FixtureManager::DateMoved(moved, from);
         },
         {0, 1, 2}},
        {"a fixture moved off the day",
         [] {
             Fixture& moved = *FixtureManager::AllFixtures[0];
             moved._matchDate = Date(2021, 3, 7);
             FixtureManager::DateMoved(moved, Date(2021, 3, 6));
         },
         {2}},
        {"the store replaced and sorted",
         [&] {
             // Sorting by date brings the second fixture to the front, so its position changes
             // while its id 7 is kept.
             FixtureManager::FixtureList list;
             list.push_back(dated(day.AddDays(2)));
             list.push_back(dated(day));
             list.back()->_gameID = 7;
             FixtureManager::SetFixtures(std::move(list));
         },
         {7}},
        {"the store emptied", [] { FixtureManager::HardReset(); }, {}},
    };
    for (const Case& c : cases) {
        FixtureManager::HardReset();
        Add("E_1", day, 1, 2);            // 0
        Add("E_1", day.AddDays(1), 2, 3); // 1
        Add("E_2", day, 3, 1);            // 2
        Add("E_1", day.AddDays(7), 1, 3); // 3
        // The day and the next one are both asked before the change, so a fixture moving between
        // them leaves or joins a date that has already been answered.
        ASSERT_EQ(onDay(), (std::vector<int32_t>{0, 2}));
        ASSERT_EQ(Ids(FixtureManager::GetFixturesForDate(day.AddDays(1))), (std::vector<int32_t>{1}));
        c.apply();
        EXPECT_EQ(onDay(), c.expected) << c.change;
    }
}

TEST_F(FixtureStore, MatchPlayedInLastXDaysIncludesBothEnds)
{
    DateManager::SetDate(Date(2021, 3, 15));
    Add("E_1", Date(2021, 3, 8), 1, 2);
    Add("E_1", Date(2021, 3, 16), 3, 1);
    struct Case {
        int days;
        int32_t club;
        bool expected;
    };
    // From 15 March, 7 days reach back to the 8th and 6 only to the 9th. Club 3's match is
    // tomorrow, so it does not count. The match on the 8th is not marked as played: its date alone
    // decides.
    const Case cases[] = {{7, 1, true}, {6, 1, false}, {7, 2, true}, {7, 3, false}, {0, 1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(FixtureManager::MatchPlayedInLastXDaysForClub(c.days, c.club), c.expected)
            << c.days << " days, club " << c.club;
}

TEST_F(FixtureStore, RemainingSeasonFixturesOnlyTestedInMayAndJune)
{
    Add("E_1", Date(2021, 5, 1), 1, 2, true);
    Add("E_1C", Date(2021, 5, 20), 1, 3);
    struct Case {
        Date today;
        bool any, club1, club2, cup;
    };
    // On 10 May club 2 has only the match it played on 1 May, while club 1 still has the cup tie
    // of the 20th. By 21 May that tie is past and no longer counts for the club, but the
    // competition query ignores dates and still finds it unplayed. In April the answer is true
    // even for club 2.
    const Case cases[] = {
        {Date(2021, 4, 30), true, true, true, true},  // April: always true
        {Date(2021, 5, 10), true, true, false, true},
        {Date(2021, 5, 21), false, false, false, true}, // only an old unplayed cup tie is left
    };
    for (const Case& c : cases) {
        DateManager::SetDate(c.today);
        EXPECT_EQ(FixtureManager::AnyRemainingSeasonFixtures(), c.any) << c.today.ToString();
        EXPECT_EQ(FixtureManager::AnyRemainingSeasonFixturesForClub(1), c.club1) << c.today.ToString();
        EXPECT_EQ(FixtureManager::AnyRemainingSeasonFixturesForClub(2), c.club2) << c.today.ToString();
        EXPECT_EQ(FixtureManager::AnyRemainingSeasonFixturesInCompetition("E_1C"), c.cup);
    }
    EXPECT_FALSE(FixtureManager::AnyRemainingSeasonFixturesInCompetition("E_1"));
}

TEST_F(FixtureStore, AddFixtureContinuesLoadedIdsAndAddFixturesRestartsAfterGeneration)
{
    // These go straight into the store with ids 0 and 1, as loaded fixtures would, so AddFixture
    // has to go on from 2.
    Add("E_1", Date(2021, 1, 2), 1, 2);
    Add("E_1", Date(2021, 1, 9), 2, 3);
    EXPECT_EQ(FixtureManager::AddFixture(std::make_unique<Fixture>(), false)->_gameID, 2);
    EXPECT_EQ(FixtureManager::AddFixture(std::make_unique<Fixture>(), false)->_gameID, 3);

    // This static hook supplies the season's fixtures. It is cleared after use so that later tests
    // do not inherit the lambda. Generation replaces the four fixtures already stored, and
    // numbering begins again at 0.
    FixtureManager::GenerateSeasonFixtures = [](bool) {
        FixtureManager::FixtureList list;
        for (int i = 0; i < 3; ++i) list.push_back(std::make_unique<Fixture>());
        return list;
    };
    FixtureManager::GenerateFixtures(true);
    FixtureManager::GenerateSeasonFixtures = nullptr;
    EXPECT_EQ(Ids({FixtureManager::AllFixtures[0].get(), FixtureManager::AllFixtures[1].get(),
                   FixtureManager::AllFixtures[2].get()}),
              (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(FixtureManager::AllFixtures.size(), 3u);
}

TEST_F(FixtureStore, SetFixturesRefusesAnUnplayedPastFixture)
{
    DateManager::SetDate(Date(2021, 3, 15));
    FixtureManager::FixtureList list;
    // The fixture is unplayed and dated one day before the game date. Only the date string is set,
    // so SetFixtures has to work out the date before it can refuse.
    list.push_back(std::make_unique<Fixture>());
    list.back()->_compID = "E_1";
    list.back()->_round = 4;
    list.back()->_dateString = "3/14/2021";
    try {
        FixtureManager::SetFixtures(std::move(list));
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Loaded fixture is unplayed when match data is passed E_1 Round 4");
    }
}

TEST_F(FixtureStore, FileRoundTripSortsByDateAndEmptyFileIsEmptyStore)
{
    const std::string dir = TestOutputRoot() + "/fixture_store/";
    std::filesystem::create_directories(dir);
    const std::string path = dir + "FixturesBinary.trv";

    // Saving an empty store gives a file of no bytes, and loading that still counts as a load:
    // Initialised is set.
    FixtureManager::SaveFixtureListBinary(path, nullptr);
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    FixtureManager::LoadFixtures(path);
    EXPECT_TRUE(FixtureManager::AllFixtures.empty());
    EXPECT_TRUE(FixtureManager::Initialised);

    // The later match is stored first, so the load has to sort. Ids travel with the fixtures and
    // are not renumbered: fixture 1 from September 2020 comes first and keeps its score of 3.
    Add("E_1", Date(2021, 3, 1), 1, 2);
    Add("E_1", Date(2020, 9, 1), 2, 3, true);
    FixtureManager::AllFixtures[1]->_homeScore = 3;
    FixtureManager::SaveFixtureListBinary(path, nullptr);
    FixtureManager::HardReset();
    FixtureManager::LoadFixtures(path);
    ASSERT_EQ(FixtureManager::AllFixtures.size(), 2u);
    EXPECT_EQ(FixtureManager::AllFixtures[0]->_gameID, 1);
    EXPECT_EQ(FixtureManager::AllFixtures[0]->_homeScore, 3);
    EXPECT_EQ(FixtureManager::AllFixtures[1]->_matchDate, Date(2021, 3, 1));
}

TEST_F(FixtureStore, DamagedFileFailsAndLeavesTheStoreEmpty)
{
    Add("E_1", Date(2021, 3, 1), 1, 2);
    std::vector<uint8_t> bytes = FixtureManager::AllFixtures[0]->Serialize();
    std::vector<uint8_t> runsPast = bytes;
    runsPast[0] = 0x40; // competition id count far past the end
    std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 1);
    for (const auto& data : {runsPast, cut}) {
        // Each input is an intact record followed by a damaged one, so the error comes after a
        // fixture that reads correctly. That one must not be left in the store either.
        std::vector<uint8_t> twoRecords = bytes;
        twoRecords.insert(twoRecords.end(), data.begin(), data.end());
        EXPECT_THROW(FixtureManager::LoadFixtures(twoRecords), RecordError);
        EXPECT_TRUE(FixtureManager::AllFixtures.empty());
    }
}

} // namespace

namespace {

// The fixture mails in the inbox: type and the three game ids.
std::vector<std::array<int32_t, 4>> FixtureMails()
{
    std::vector<std::array<int32_t, 4>> mails;
    for (const PostedMail& mail : PostedMails()) {
        // Expiry and action flag are the same for all fixture mails, so they are checked here and
        // left out of the returned rows. ASSERT could not be used, as it needs a function without
        // a result.
        EXPECT_EQ(mail.expiry, 4);
        EXPECT_EQ(mail.actionFlag, -1);
        mails.push_back({mail.mailType, mail.value1, mail.value2, mail.value3});
    }
    return mails;
}

// The live store in which the user manages `club`.
struct UserClub {
    // Puts its own store in place of the global instance for the lifetime of the object. The
    // destructor restores the earlier one, also when a failed assertion ends the test early.
    UserClub() : previous(DataManager::Instance) { DataManager::Instance = &store; }
    ~UserClub() { DataManager::Instance = previous; }
    void SetClub(Club* club) { World::SetMyClub(club); }
    DataManager* previous;
    DataManager store;
};

TEST_F(FixtureStore, FixtureMailsForTheUsersClub)
{
    League league("E_1", "League", "L", Country::England, 1, 0, 0, 0, "", League::PlayoffType::None, false, false);
    clubs[0]->SetCurrentLeague(&league);
    UserClub user;
    user.SetClub(clubs[0].get());
    DateManager::SetDate(Date(2020, 6, 7));

    struct Case {
        int friendlies;
        bool leagueFixture;
        std::vector<std::array<int32_t, 4>> expected;
    };
    // Mail 273 names three friendlies: with only two, none goes out. Mail 272 names the club's
    // league fixture, whose id follows those of the friendlies, hence 2 after two of them and 3
    // after three.
    const Case cases[] = {
        {2, true, {{272, 2, 0, 0}}},
        {3, true, {{273, 0, 1, 2}, {272, 3, 0, 0}}},
        {3, false, {{273, 0, 1, 2}}},
    };
    for (const Case& c : cases) {
        FixtureManager::HardReset();
        EmptyMessageQueues();
        for (int i = 0; i < c.friendlies; ++i) Add("F", Date(2020, 7, 10 + i), 1, 3)->_fixtureType = FixtureType::Friendly;
        if (c.leagueFixture) Add("E_1", Date(2020, 8, 8), 2, 1)->_fixtureType = FixtureType::League;
        // A league match without club 1. In the last case it is the only league fixture, and no
        // mail may go out for it.
        Add("E_1", Date(2020, 8, 15), 2, 3)->_fixtureType = FixtureType::League;
        FixtureManager::SendFixtureEmails();
        EXPECT_EQ(FixtureMails(), c.expected) << c.friendlies << " friendlies";
    }
    // The fixtures of the last case are still stored, so the missing club alone is what stops the
    // mails.
    user.SetClub(nullptr);
    EmptyMessageQueues();
    FixtureManager::SendFixtureEmails();
    EXPECT_TRUE(FixtureMails().empty());
    ScreenRequests::SetServer(nullptr);
}

} // namespace
