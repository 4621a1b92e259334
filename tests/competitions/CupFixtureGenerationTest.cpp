/*
 * Checks the fixtures that a FixtureGenerator draws for cups, continental competitions and
 * winners' cups, and the dates it reserves for leagues while doing so. Tests fill a
 * CompetitionsTestWorld with clubs whose last-season rank decides who enters, run one of the
 * Generate calls, then inspect the returned list and ask IsDateOccupied about single days. The
 * in-game date, the club list and the competition list are static state shared with the code under
 * test, so clubs and ranks have to be in place before competitions are initialised or fixtures
 * drawn. Tests of the built-in competitions build on BuiltInWorld, while the others add just the
 * clubs they need.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "CompetitionsTestWorld.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureGenerator.h"
#include "host/core/Random.h"
#include "model/World.h"

namespace {

using host::Date;
using TargetDate = FixtureGenerator::TargetDate;
using RoundType = CupData::RoundType;
using RankPref = CupData::RankPref;
using P = CupData::Participants;
using enum FixtureGenerator::Weekday;

// Supplies the world and the generator. GoogleTest constructs a new object for each test, so
// reservations made by one test's generator do not reach the next, though they do add up across
// several Generate calls inside one test.
class CupGeneration : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The date is static state that other tests move, so it is pinned here before anything is
        // generated. The winners' cup test relies on it when it expects the literal day 1 August
        // 2020.
        DateManager::SetDate(Date(2020, 6, 7));
        generator.Reset();
    }
    // Converts a week and weekday with the generator's own function, so expectations follow its
    // calendar instead of repeating the arithmetic. The third argument is a match count, which
    // plays no part in a lookup of a day.
    static Date Day(int week, int weekday) { return FixtureGenerator::GetGameDateFromTargetDate(TargetDate(week, weekday, 1, 1)); }

    // The rank is stored as int8_t, so it has to stay within -128 to 127. The tests use 0 for a
    // club relegated into the tier and 50 for a promoted one, outside the ordinary places.
    Club& Ranked(Country country, int tier, int rank)
    {
        Club& club = world.AddClub(country, tier);
        club._lastSeasonRank = static_cast<int8_t>(rank);
        return club;
    }
    // Every league's clubs ranked 1 to n as they were added, and the clubs below each pyramid.
    void BuiltInWorld()
    {
        world.AddLeagueClubs();
        // A missing key starts at 0 and is incremented before use, so the first club met in each
        // country and tier gets rank 1, the second rank 2, and so on.
        std::map<std::pair<Country, int>, int> ranks;
        for (const auto& club : World::Clubs())
            club->_lastSeasonRank = static_cast<int8_t>(++ranks[{club->_countryID, club->GetTier(false)}]);
        // Added after the ranking loop so that these clubs take no place from it. Leagues and cups
        // are initialised last, when every club exists.
        world.AddBelowLeagueClubs();
        CompetitionManager::InitialiseLeagues();
        CompetitionManager::InitialiseCups();
    }
    // Collects both sides of each tie in one round. The set drops repeats and ignores draw order,
    // so a test can compare who entered without knowing who met whom. The pointers refer to clubs
    // held by the world, so they outlive the fixture list they were read from.
    static std::set<const Club*> ClubsOf(const FixtureGenerator::FixtureList& fixtures, int round)
    {
        std::set<const Club*> clubs;
        for (const auto& f : fixtures)
            if (f->_round == round) clubs.insert({f->_homeTeam, f->_awayTeam});
        return clubs;
    }

    CompetitionsTestWorld world;
    FixtureGenerator generator;
};

// Traces one small cup through the generator: entrants chosen by rank, a first round with clubs,
// later rounds without them, and the league days blocked for every round at once.
TEST_F(CupGeneration, RoundOneIsDrawnByLastSeasonsPlacesAndLaterRoundsWaitWithTheirDatesReserved)
{
    // Top takes a club relegated into the tier (rank 0) before the champion; Bottom takes the
    // promoted clubs (rank 50) first, in store order.
    Ranked(Country::England, 2, 5);
    // Rank 0 sorts ahead of rank 1, so Top with a count of two takes this club and the champion
    // out of the ranks 5, 0, 1 and 2.
    Club& relegated = Ranked(Country::England, 2, 0);
    Club& champion = Ranked(Country::England, 2, 1);
    Ranked(Country::England, 2, 2);
    Ranked(Country::England, 3, 24);
    Club& promoted1 = Ranked(Country::England, 3, 50);
    Ranked(Country::England, 3, 3);
    Club& promoted2 = Ranked(Country::England, 3, 50);
    Ranked(Country::Spain, 2, 0); // another country's tier 2 never enters

    CupData cup("X_1C", "Test Cup", "TC", Country::England, 1);
    // Two ties need four clubs: two from the top of tier 2 and two from the bottom of tier 3. The
    // league ids are those whose dates the round blocks.
    cup.AddRound(1, "Round 1", RoundType::ReplayOnDraw, {"E_2", "E_3"}, {TargetDate(10, Saturday, 2, 0)},
                 {P(2, Country::England, 2, RankPref::Top), P(3, Country::England, 2, RankPref::Bottom)});
    cup.AddRound(2, "Semi Final", RoundType::TwoLeg, {"E_2"}, {TargetDate(12, Tuesday, 1, 0), TargetDate(14, Wednesday, 1, 0)}, {});
    cup.AddRound(3, "Final", RoundType::OneLeg, {"E_1"}, {TargetDate(16, Sunday, 1, 0)}, {});

    const FixtureGenerator::FixtureList fixtures = generator.GenerateFixturesForCup(cup);
    // Two first-round ties, one semi-final over two legs and the final: 2 + 2 + 1 = 5. The size is
    // asserted because the loop below indexes expected by position.
    ASSERT_EQ(fixtures.size(), 5u);
    EXPECT_EQ(ClubsOf(fixtures, 1), (std::set<const Club*>{&relegated, &champion, &promoted1, &promoted2}));
    const struct {
        int round;
        Date date;
        bool drawn;
    } expected[] = {{1, Day(10, Saturday), true}, {1, Day(10, Saturday), true}, {2, Day(12, Tuesday), false},
                    {2, Day(14, Wednesday), false}, {3, Day(16, Sunday), false}};
    for (size_t i = 0; i < fixtures.size(); ++i) {
        const Fixture& f = *fixtures[i];
        EXPECT_EQ(f._round, expected[i].round) << i;
        EXPECT_EQ(f._matchDate, expected[i].date) << i;
        EXPECT_EQ(f._dateString, f._matchDate.ToString()) << i;
        EXPECT_EQ(f._fixtureType, FixtureType::DomCup) << i;
        EXPECT_EQ(f._compID, "X_1C") << i;
        EXPECT_EQ(f._replay, -1) << i;
        EXPECT_FALSE(f._played) << i;
        if (expected[i].drawn) {
            // Asserted, not merely expected, because the next lines dereference both clubs.
            ASSERT_TRUE(f._homeTeam && f._awayTeam) << i;
            EXPECT_EQ(f._homeTeamID, f._homeTeam->_clubID) << i;
            EXPECT_EQ(f._awayTeamID, f._awayTeam->_clubID) << i;
        } else {
            // A tie still to be drawn has null clubs and ids of -1 together; both forms are
            // checked because code may test either one.
            EXPECT_TRUE(!f._homeTeam && !f._awayTeam) << i;
            EXPECT_EQ(f._homeTeamID, -1) << i;
            EXPECT_EQ(f._awayTeamID, -1) << i;
        }
    }

    // The replay round keeps its Saturday's weekend and the next Tuesday; each leg and the final their slot.
    const struct {
        Date date;
        const char* league;
        bool reserved;
    } slots[] = {
        {Day(10, Saturday), "E_2", true},  {Day(10, Monday), "E_3", true},   {Day(11, Tuesday), "E_2", true},
        {Day(11, Thursday), "E_3", true},  {Day(10, Tuesday), "E_2", false}, {Day(11, Saturday), "E_2", false},
        {Day(10, Saturday), "E_1", false}, {Day(12, Tuesday), "E_2", true},  {Day(14, Wednesday), "E_2", true},
        {Day(12, Tuesday), "E_3", false},  {Day(13, Tuesday), "E_2", false}, {Day(16, Sunday), "E_1", true},
        {Day(16, Tuesday), "E_1", false},
    };
    for (const auto& s : slots) EXPECT_EQ(generator.IsDateOccupied(s.date, s.league), s.reserved) << s.date << " " << s.league;
}

// Draws the same two-club round under twelve seeds, once with Random and once with Top, to show
// that only the former depends on the random state.
TEST_F(CupGeneration, RandomEntrantsChangeFromDrawToDrawWhileTopOnesStay)
{
    for (int i = 0; i < 8; ++i) Ranked(Country::France, 4, i + 1);
    // Builds a new cup for each draw and seeds the generator of random numbers right before
    // drawing, so the seed alone can make one result differ from another with the same preference.
    auto entrants = [&](RankPref pref, uint64_t seed) {
        CupData cup("X_3C", "Draw Cup", "DC", Country::France, 1);
        cup.AddRound(1, "Round 1", RoundType::OneLeg, {"F_3"}, {TargetDate(8, Tuesday, 1, 0)}, {P(4, Country::France, 2, pref)});
        host::Random::InitState(seed);
        return ClubsOf(generator.GenerateFixturesForCup(cup), 1);
    };
    // Sets of sets count distinct pairs of entrants: the same two clubs drawn under two seeds
    // leave a single element.
    std::set<std::set<const Club*>> randomSets, topSets;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        randomSets.insert(entrants(RankPref::Random, seed));
        topSets.insert(entrants(RankPref::Top, seed));
    }
    // Two clubs out of eight give 28 possible pairs, so twelve draws are asked for at least three
    // different ones. A fixed seed list keeps the outcome repeatable.
    EXPECT_GT(randomSets.size(), 2u);
    ASSERT_EQ(topSets.size(), 1u);
    for (const Club* club : *topSets.begin()) EXPECT_LE(club->_lastSeasonRank, 2);
}

// Covers two separate shortages, and checks that a failed draw leaves no league day blocked,
// neither for round 1 nor for the final behind it.
TEST_F(CupGeneration, TooFewClubsForTheFirstRoundFailBeforeAnyFixtureOrReservation)
{
    for (int i = 0; i < 4; ++i) Ranked(Country::Germany, 2, i + 1);
    // Four clubs exist in the tier. The first case asks for five of them, so the selection itself
    // falls short. The second gets its four, but three ties need six.
    const struct {
        int ties;
        int count;
        const char* message;
    } cases[] = {
        {2, 5, "Not enough clubs to fill out tournament: Short Cup round 1 from Germany tier 2"},
        {3, 4, "Not enough clubs to fill out tournament: Short Cup round 1, 4 clubs for 3 ties"},
    };
    for (const auto& c : cases) {
        CupData cup("X_4C", "Short Cup", "SC", Country::Germany, 1);
        cup.AddRound(1, "Round 1", RoundType::ReplayOnDraw, {"G_2"}, {TargetDate(10, Saturday, c.ties, 0)},
                     {P(2, Country::Germany, c.count, RankPref::Top)});
        cup.AddRound(2, "Final", RoundType::OneLeg, {"G_1"}, {TargetDate(12, Saturday, 1, 0)}, {});
        try {
            (void)generator.GenerateFixturesForCup(cup);
            // Reached only when the call returns without throwing. ADD_FAILURE records the failure
            // and lets the other case run.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        // Both cases use the same generator, so a reservation left behind by the first would show
        // up in the second as well.
        EXPECT_FALSE(generator.IsDateOccupied(Day(10, Saturday), "G_2")) << c.message;
        EXPECT_FALSE(generator.IsDateOccupied(Day(12, Saturday), "G_1")) << c.message;
    }
}

// The 17 built-in cups: their first rounds drawn from their own countries, every later tie a
// placeholder, 963 fixtures in all.
TEST_F(CupGeneration, EveryBuiltInCupDrawsItsFirstRoundAndHoldsEachLaterTie)
{
    BuiltInWorld();
    const FixtureGenerator::FixtureList fixtures = generator.GenerateCupFixtures();
    EXPECT_EQ(fixtures.size(), 963u);

    std::map<std::string, std::vector<const Fixture*>> byCup;
    // The map borrows raw pointers, and the fixtures list keeps ownership, so the list has to live
    // as long as byCup is read.
    for (const auto& f : fixtures) byCup[f->_compID].push_back(f.get());
    ASSERT_EQ(byCup.size(), 17u);
    for (const auto& cup : CompetitionManager::Cups) {
        const std::vector<const Fixture*>& games = byCup[cup->_compID];
        // Each round's ties on each of its dates: both legs for a two-legged round.
        std::map<std::pair<int, Date>, int> expected, found;
        for (const auto& round : cup->_rounds) {
            const size_t legs = round->_roundType == RoundType::TwoLeg ? 2 : 1;
            for (size_t leg = 0; leg < legs; ++leg)
                expected[{round->_roundIndex, FixtureGenerator::GetGameDateFromTargetDate(round->_targetDates[leg])}] +=
                    round->_matchCount;
        }
        std::set<const Club*> drawn;
        for (const Fixture* f : games) {
            ++found[{f->_round, f->_matchDate}];
            // Later rounds have no clubs yet, so only the missing home id is checked before moving
            // on; the club checks below would fail on them.
            if (f->_round != 1) {
                EXPECT_EQ(f->_homeTeamID, -1) << cup->_compID;
                continue;
            }
            for (const Club* club : {f->_homeTeam, f->_awayTeam}) {
                ASSERT_NE(club, nullptr) << cup->_compID;
                EXPECT_EQ(club->_countryID, cup->_country) << cup->_compID;
                // insert reports false for a club already in the set, which catches a club given
                // two first-round ties in the same cup.
                EXPECT_TRUE(drawn.insert(club).second) << cup->_compID << ": a club drawn twice";
            }
        }
        EXPECT_EQ(found, expected) << cup->_compID;
        // Every tie takes two clubs, so with no repeats a first round of 32 ties would have to
        // yield 64 distinct clubs.
        EXPECT_EQ(static_cast<int>(drawn.size()), 2 * cup->GetRound(1)->_matchCount) << cup->_compID;
    }
}

// The three generators run in turn while the array is initialised, so all their reservations are
// in place before the slots are checked.
TEST_F(CupGeneration, ContinentalMatchdaysArePlaceholdersThatKeepTheirLeaguesMidWeeksFree)
{
    const struct {
        FixtureGenerator::FixtureList fixtures;
        const char* id;
        FixtureType type;
        size_t count;
    } competitions[] = {
        {generator.GenerateChampionsLeagueFixtures(), "UEFA_1", FixtureType::Champs, 145},
        {generator.GenerateEuropaFixtures(), "UEFA_2", FixtureType::Euro, 205},
        {generator.GenerateCopaLiberatoresFixtures(), "COPA_1", FixtureType::Copa, 125},
    };
    for (const auto& c : competitions) {
        ASSERT_EQ(c.fixtures.size(), c.count) << c.id;
        std::map<Date, int> perDate;
        for (const auto& f : c.fixtures) {
            EXPECT_EQ(f->_compID, c.id);
            EXPECT_EQ(f->_fixtureType, c.type);
            EXPECT_TRUE(f->_homeTeamID == -1 && f->_awayTeamID == -1 && !f->_homeTeam && !f->_awayTeam) << c.id;
            ++perDate[f->_matchDate];
        }
        // Each target date has to carry exactly its own matchCount. This ties the generated list
        // to the schedule it came from, beyond the totals above.
        for (const TargetDate& entry : generator.GetTargetDates(c.id))
            EXPECT_EQ(perDate[FixtureGenerator::GetGameDateFromTargetDate(entry)], entry.matchCount) << c.id << " week " << entry.targetWeek;
    }
    // The pairs of rows show that a midweek matchday blocks the top league but not the same week's
    // Saturday, nor a second-tier league. Week 47 is the exception, with its Saturday blocked for
    // E_1.
    const struct {
        Date date;
        const char* league;
        bool reserved;
    } slots[] = {
        {Day(11, Tuesday), "E_1", true},   {Day(11, Saturday), "E_1", false}, {Day(11, Thursday), "SC1", true},
        {Day(34, Thursday), "T_1", true},  {Day(34, Saturday), "T_1", false}, {Day(11, Tuesday), "E_2", false},
        {Day(47, Saturday), "E_1", true},  {Day(11, Tuesday), "A_1", true},   {Day(11, Saturday), "A_1", false},
        {Day(2, Tuesday), "U_1", false},   {Day(43, Wednesday), "M_1", true}, {Day(11, Tuesday), "A_2", false},
    };
    for (const auto& s : slots) EXPECT_EQ(generator.IsDateOccupied(s.date, s.league), s.reserved) << s.date << " " << s.league;
}

// Adds the full built-in world to the base setup, since winners' cups need both league places and
// stored cup winners.
class SuperCups : public CupGeneration {
protected:
    void SetUp() override
    {
        // The override replaces the base version, so it has to be called explicitly, and first, to
        // set the date before the world is built.
        CupGeneration::SetUp();
        BuiltInWorld();
    }
    // Finds a top-tier club by last season's place, or returns null if there is none. Callers that
    // dereference the result depend on BuiltInWorld having ranked the clubs.
    static Club* TopTier(Country country, int rank)
    {
        for (const auto& club : World::Clubs())
            if (club->_countryID == country && club->GetTier(false) == 1 && club->_lastSeasonRank == rank) return club.get();
        return nullptr;
    }
    // Stores the new list in the member before taking pointers into it, so the returned map stays
    // valid after the call. A further call replaces the list, and pointers from an earlier map
    // must not be used after that.
    std::map<std::string, const Fixture*> ByID()
    {
        fixtures = generator.GenerateWinnersCups();
        std::map<std::string, const Fixture*> byID;
        for (const auto& f : fixtures) byID[f->_compID] = f.get();
        return byID;
    }
    FixtureGenerator::FixtureList fixtures;
};

// The home side is the cup's initial winner and the away side last season's champion. Fixtures are
// compared by position, so the order of the list is part of what is checked.
TEST_F(SuperCups, ANewGamePlaysTheSevenWithInitialWinnersOnTheWeekFourSaturday)
{
    const std::map<std::string, const Fixture*> cups = ByID();
    ASSERT_EQ(fixtures.size(), 7u);
    const struct {
        const char* id;
        int winner;
        Country country;
    } expected[] = {{"AS", 119, Country::Argentina}, {"BS", 480, Country::Brazil}, {"ES", 26, Country::England},
                    {"FS", 3, Country::France},      {"GS", 39, Country::Germany}, {"IS", 163, Country::Italy},
                    {"SS", 149, Country::Spain}};
    for (size_t i = 0; i < fixtures.size(); ++i) {
        const Fixture& f = *fixtures[i];
        EXPECT_EQ(f._compID, expected[i].id);
        EXPECT_EQ(f._fixtureType, FixtureType::WinnersCup);
        EXPECT_EQ(f._matchDate, Date(2020, 8, 1));
        EXPECT_EQ(f._round, 1);
        EXPECT_EQ(f._homeTeamID, expected[i].winner) << f._compID;
        EXPECT_EQ(f._awayTeam, TopTier(expected[i].country, 1)) << f._compID;
    }
    // These four countries start without a stored cup winner, so no fixture is made for them.
    for (const char* none : {"NS", "PS", "RS", "TS"}) EXPECT_EQ(cups.count(none), 0u) << none;
}

TEST_F(SuperCups, StoredWinnersBringAllElevenTheChampionsCupMeetsTheRunnerUpAndAVanishedWinnerNone)
{
    const struct {
        const char* cup;
        Country country;
    } mains[] = {{"A_1C", Country::Argentina}, {"B_1C", Country::Brazil}, {"E_1C", Country::England},
                 {"F_1C", Country::France},    {"G_1C", Country::Germany}, {"I_1C", Country::Italy},
                 {"N_1C", Country::Netherlands}, {"P_1C", Country::Portugal}, {"R_1C", Country::Russia},
                 {"S_1C", Country::Spain},     {"T_1C", Country::Turkey}};
    // Third-placed clubs are used so that no cup winner is also the champion, which gives all
    // eleven cups a plain pairing.
    for (const auto& m : mains) world.user.SetDomCupWinner(m.cup, TopTier(m.country, 3)->_clubID);
    EXPECT_EQ(ByID().size(), 11u);

    // The English champion now holds the cup too and cannot meet itself, so the runner-up takes
    // the away place.
    world.user.SetDomCupWinner("E_1C", TopTier(Country::England, 1)->_clubID);
    // An id with no matching club and the empty value -1 both have to drop the fixture, leaving 11
    // - 2 = 9.
    world.user.SetDomCupWinner("G_1C", 30000);
    world.user.SetDomCupWinner("I_1C", -1);
    const std::map<std::string, const Fixture*> cups = ByID();
    EXPECT_EQ(cups.size(), 9u);
    ASSERT_EQ(cups.count("ES"), 1u);
    EXPECT_EQ(cups.at("ES")->_homeTeam, TopTier(Country::England, 1));
    EXPECT_EQ(cups.at("ES")->_awayTeam, TopTier(Country::England, 2));
    EXPECT_EQ(cups.count("GS"), 0u);
    EXPECT_EQ(cups.count("IS"), 0u);
}

} // namespace
