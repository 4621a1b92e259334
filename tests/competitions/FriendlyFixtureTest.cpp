/*
 * Fills a world with league clubs and a fixed set of guest clubs, has FixtureGenerator make the
 * friendlies of three rounds, and checks the counts, dates, home sides and occupied days that
 * result. League clubs get ids from 1000 up and guests keep ids below that, which is how the
 * checks tell them apart. The date, the generator and the log counts are set anew before each
 * test. Pots are shuffled, so the checks hold for whatever pairs come out; the last test instead
 * seeds the random stream and predicts who is at home.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "CompetitionsTestWorld.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureGenerator.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "model/World.h"

namespace {

using host::Date;
using TargetDate = FixtureGenerator::TargetDate;
using enum FixtureGenerator::Weekday;

// Each id here must also appear in the expected sets of the first test: 23 in every round, 10 in
// the first two rounds, and 247, 338, 268 and 218 on their own, 37 in total. An id added here but
// named by no round would simply never play.
const std::vector<int> kGuests = {48,  65,  77,  104, 106, 131, 161, 188, 212, 218, 224, 237, 247,
                                  252, 261, 264, 265, 267, 268, 272, 275, 276, 278, 285, 308, 338,
                                  349, 355, 517, 518, 666, 768, 771, 843, 844, 845, 846};

class Friendlies : public ::testing::Test {
protected:
    void SetUp() override
    {
        DateManager::SetDate(Date(2020, 6, 7));
        generator.Reset();
        host::Log::ResetCounts();
        // Warnings still count below the minimum level: the tests read Count(Warning) while only
        // errors pass the filter. The level is shared by the whole process, so TearDown puts it
        // back to Info.
        host::Log::SetMinimumLevel(host::Log::Level::Error);
    }
    void TearDown() override { host::Log::SetMinimumLevel(host::Log::Level::Info); }
    // The league clubs numbered from 1000, so the guests keep their own ids.
    void LeagueWorld()
    {
        // Must come before AddLeagueClubs, which numbers its clubs from here. Starting lower could
        // give a league club an id that belongs to a guest.
        world.SetNextID(1000);
        world.AddLeagueClubs();
        CompetitionManager::InitialiseLeagues();
    }
    void AddGuests()
    {
        // The next id is set again for every club because the guests' ids have gaps; one starting
        // id would number them consecutively.
        for (int id : kGuests) {
            world.SetNextID(id);
            world.AddClub(Country::Wales, 1);
        }
    }
    static Date Saturday(int week) { return FixtureGenerator::GetGameDateFromTargetDate(TargetDate(week, FixtureGenerator::Saturday, 0, 1)); }

    CompetitionsTestWorld world;
    FixtureGenerator generator;
};

// With the built-in leagues every pairing has equal pots: each league club plays once in each of
// the three rounds, and each guest in the rounds that name it.
TEST_F(Friendlies, EveryLeagueClubPlaysOnceARoundAndEachGuestInItsRounds)
{
    LeagueWorld();
    AddGuests();
    const FixtureGenerator::FixtureList fixtures = generator.GenerateFriendlies();
    ASSERT_EQ(fixtures.size(), 1145u);

    std::map<int, std::map<int32_t, int>> games; // round -> club id -> friendlies
    std::map<int, int> perRound;
    for (const auto& f : fixtures) {
        ASSERT_TRUE(f->_homeTeam && f->_awayTeam);
        EXPECT_EQ(f->_compID, "F");
        EXPECT_EQ(f->_fixtureType, FixtureType::Friendly);
        EXPECT_EQ(f->_replay, -1);
        EXPECT_EQ(f->_homeTeamID, f->_homeTeam->_clubID);
        EXPECT_EQ(f->_dateString, f->_matchDate.ToString());
        ++perRound[f->_round];
        // Home and away both count, so a club drawn twice in a round shows up as 2 whichever side
        // it was on.
        ++games[f->_round][f->_homeTeamID];
        ++games[f->_round][f->_awayTeamID];
    }
    // The rounds add up to the total above: 383 + 383 + 379 = 1145.
    EXPECT_EQ(perRound, (std::map<int, int>{{1, 383}, {2, 383}, {3, 379}}));

    const std::set<int> all = {517, 518, 349, 771, 265, 267, 77, 264, 843, 844, 845, 846, 666, 308, 188, 285, 355, 161, 224, 261, 104, 65, 252};
    const std::set<int> firstTwo = {237, 276, 275, 768, 278, 272, 212, 106, 48, 131};
    for (int round = 1; round <= 3; ++round) {
        std::set<int> guests;
        for (const auto& club : World::Clubs()) {
            const int id = club->_clubID;
            const int played = games[round].count(id) ? games[round][id] : 0;
            // League clubs must play exactly once. Guests may play once or not at all here, and
            // the set comparison below decides which of them should have played.
            if (id >= 1000) {
                EXPECT_EQ(played, 1) << "round " << round << " club " << id;
                continue;
            }
            EXPECT_LE(played, 1) << "round " << round << " guest " << id;
            if (played) guests.insert(id);
        }
        // The round's guests are built from the common set: 23 + 10 + 1 = 34 in rounds 1 and 2,
        // and 23 + 1 + 2 = 26 in round 3. Round 1 has 383 * 2 = 766 places, which leaves 732 for
        // league clubs.
        std::set<int> expected = all;
        if (round < 3) expected.insert(firstTwo.begin(), firstTwo.end());
        if (round != 2) expected.insert(247);
        if (round == 2) expected.insert(338);
        if (round == 3) expected.insert({268, 218});
        EXPECT_EQ(guests, expected) << "round " << round;
    }
    EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), 0);
}

TEST_F(Friendlies, TopTierFriendliesAreOnSaturdayTheOthersSpreadByPositionAndOnlyWeekendsAreKept)
{
    LeagueWorld();
    AddGuests();
    const FixtureGenerator::FixtureList fixtures = generator.GenerateFriendlies();
    // The pairings' sizes, in order: positions count from 0 within each.
    const std::vector<size_t> pairings = {100, 160, 82, 41, 100, 160, 81, 42, 92, 124, 81, 82};
    // Index of the pairing's first fixture in the flat list. This relies on the generator
    // appending pairings in order: the fifth starts at 100 + 160 + 82 + 41 = 383, the first
    // fixture of round 2.
    size_t start = 0;
    int spread = 0;
    for (size_t p = 0; p < pairings.size(); ++p) {
        // Four pairings make a round and each round has its own week: p = 5 gives 5 / 4 + 1 = 2,
        // the Saturday of week 2.
        const Date saturday = Saturday(static_cast<int>(p / 4) + 1);
        for (size_t i = 0; i < pairings[p]; ++i) {
            const Fixture& f = *fixtures[start + i];
            ASSERT_EQ(f._round, p / 4 + 1);
            const bool topTier = f._homeTeam->GetTier(false) == 1 || f._awayTeam->GetTier(false) == 1;
            // One top-tier club on either side is enough to hold the match on Saturday. The others
            // cycle through Saturday, Sunday, Monday and Tuesday by position: i = 7 gives 7 % 4 =
            // 3, a Tuesday. A top-tier match still uses up its position.
            EXPECT_EQ(f._matchDate, topTier ? saturday : saturday.AddDays(static_cast<int>(i % 4))) << "pairing " << p << " position " << i;
            spread += f._matchDate.DayOfWeek() == Tuesday ? 1 : 0;
        }
        start += pairings[p];
    }
    // Guards the date check above: if every match had a top-tier club, the spreading would never
    // be exercised.
    EXPECT_GT(spread, 0);

    for (const auto& league : CompetitionManager::Leagues) {
        for (int week = 1; week <= 3; ++week) {
            EXPECT_TRUE(generator.IsDateOccupied(Saturday(week), league->_compID)) << league->_compID << " week " << week;
            // Three days after Saturday is the Tuesday that some friendlies fall on, yet it must
            // not be marked as occupied for the leagues.
            EXPECT_FALSE(generator.IsDateOccupied(Saturday(week).AddDays(3), league->_compID)) << league->_compID;
        }
        EXPECT_FALSE(generator.IsDateOccupied(Saturday(4), league->_compID)) << league->_compID;
    }
}

TEST_F(Friendlies, MissingGuestsAndShortSecondPotsAreLoggedAndSkipped)
{
    LeagueWorld(); // no guest clubs at all
    const FixtureGenerator::FixtureList fixtures = generator.GenerateFriendlies();
    EXPECT_GT(host::Log::Count(host::Log::Level::Warning), 0);
    EXPECT_LT(fixtures.size(), 1145u);
    for (const auto& f : fixtures) ASSERT_TRUE(f->_homeTeam && f->_awayTeam);

    std::vector<Club*> pot1 = {&world.AddClub(Country::Spain, 2), &world.AddClub(Country::Spain, 2), &world.AddClub(Country::Spain, 2)};
    std::vector<Club*> pot2 = {&world.AddClub(Country::Italy, 2)};
    // The missing guests above have already logged warnings, so the counts must restart before
    // exactly one can be expected.
    host::Log::ResetCounts();
    Date gameDate;
    // Three clubs against one give a single fixture, and the two left over in pot 1 cause one
    // warning between them. The last argument of the target date is 2 here and 1 in Saturday(),
    // and the date is the same.
    const FixtureGenerator::FixtureList short1 = generator.GenerateFixturesForFriendlyPots(TargetDate(2, FixtureGenerator::Saturday, 0, 2), pot1, pot2, gameDate);
    EXPECT_EQ(gameDate, Saturday(2));
    ASSERT_EQ(short1.size(), 1u);
    EXPECT_TRUE(short1[0]->InvolvesClub(pot2[0]));
    EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), 1);
    // A larger second pot leaves its extra clubs out without a word.
    host::Log::ResetCounts();
    EXPECT_EQ(generator.GenerateFixturesForFriendlyPots(TargetDate(2, FixtureGenerator::Saturday, 0, 2), pot2, pot1, gameDate).size(), 1u);
    EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), 0);
}

// Pot 1 is at home when its draw from 0 to 99 is 51 or more.
TEST_F(Friendlies, PotOneHostsOnAHighDraw)
{
    Club& first = world.AddClub(Country::Spain, 2);
    Club& second = world.AddClub(Country::Italy, 2);
    std::set<bool> seen;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        // Predicts the venue by replaying the stream: seed, discard two draws, read the third,
        // then seed again and let the generator make the same draws. An extra draw in the
        // generator ahead of the venue would shift the stream and break the prediction.
        host::Random::InitState(seed);
        // The two one-club shuffles draw once each before the venue.
        (void)host::Random::Range(0, 1);
        (void)host::Random::Range(0, 1);
        const bool pot1Home = host::Random::Range(0, 100) >= 51;
        seen.insert(pot1Home);

        host::Random::InitState(seed);
        std::vector<Club*> pot1 = {&first}, pot2 = {&second};
        Date gameDate;
        const FixtureGenerator::FixtureList fixtures = generator.GenerateFixturesForFriendlyPots(TargetDate(1, FixtureGenerator::Saturday, 0, 1), pot1, pot2, gameDate);
        ASSERT_EQ(fixtures.size(), 1u);
        EXPECT_EQ(fixtures[0]->_homeTeam, pot1Home ? &first : &second) << "seed " << seed;
    }
    // Both outcomes must occur among the 40 seeds, or a generator that gave every match to one pot
    // could pass.
    EXPECT_EQ(seen.size(), 2u);
}

} // namespace
