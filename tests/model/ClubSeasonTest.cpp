/*
 * Checks two things a club's season is judged by: the goals it has scored and conceded, and the
 * league finish expected of it. Goals are read from played fixtures, so FixtureManager's static
 * state is reset before and after each test. The finish tests build no league: a band and a tier
 * give the lowest position that still meets the band, while a club's tier and expected rank give
 * the band itself.
 */
#include "model/Club.h"

#include "ClubTestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace {

class ClubSeasonTest : public ::testing::Test {
protected:
    // England's top division of 20 with 3 going down; its second of 24, 2 up and 3 down.
    void SetUp() override { FixtureManager::HardReset(); }
    void TearDown() override { FixtureManager::HardReset(); }
};

TEST_F(ClubSeasonTest, GoalsAreSummedOverTheClubsFixturesFromEitherSide)
{
    Club club, three, five;
    club._clubID = 7;
    three._clubID = 3;
    five._clubID = 5;
    EXPECT_EQ(club.GetGoalsScoredAndConceededThisSeason(), std::make_pair(0, 0)) << "no fixtures";
    const host::Date day(2022, 3, 5);
    AddPlayedFixture("E_2", club, three, day, 4, 1);            // at home
    AddPlayedFixture("E_2", five, club, day.AddDays(7), 2, 3);  // away: its away score is scored
    AddPlayedFixture("E_2", three, five, day, 6, 6);            // others' match
    // Scored is 4 at home plus 3 away, conceded 1 plus 2; the 6-6 match touches neither sum.
    EXPECT_EQ(club.GetGoalsScoredAndConceededThisSeason(), std::make_pair(7, 3));
}

TEST_F(ClubSeasonTest, TheExpectedFinishBandsAndTheirLowestPositions)
{
    using enum ExpectedFinish;
    struct BoundCase {
        int tier;
        ExpectedFinish band;
        int lowerBound;
    };
    // In tier 1 safety ends at 20 - 3 = 17, in tier 2 at 24 - 3 = 21. A band the tier does not
    // have falls back to that position: Promotion gives 17 in tier 1, Win gives 21 in tier 2.
    const std::vector<BoundCase> bounds = {
        {1, Win, 1},        {1, TopFour, 4},   {1, QualifyEuropa, 6}, {1, MidTable, 12},
        {1, LowerMid, 16},  {1, AvoidRelegation, 17}, {1, Promotion, 17}, {1, UpperMid, 17},
        {2, Promotion, 2},  {2, Playoffs, 6},  {2, UpperMid, 10},     {2, MidTable, 14},
        {2, LowerMid, 20},  {2, AvoidRelegation, 21}, {2, Win, 21},
        {3, MidTable, 14},  // the third tier, of 24 too
        {8, Win, 9},        // below the country's seven leagues
    };
    for (const BoundCase& c : bounds) {
        SCOPED_TRACE(std::to_string(c.tier) + " " + std::to_string(static_cast<int>(c.band)));
        EXPECT_EQ(Club::GetExpectedFinishLowerBound(c.band, c.tier, Country::England), c.lowerBound);
    }

    struct BandCase {
        int tier;
        int expectedRank;
        ExpectedFinish band;
        int lowerBound;
    };
    // A rank belongs to the first band whose lowest position it does not pass: in tier 1, rank 5
    // is past TopFour's 4 and within QualifyEuropa's 6. Rank 18, past every bound, still counts as
    // AvoidRelegation.
    const std::vector<BandCase> bands = {
        {1, 1, Win, 1},       {1, 2, TopFour, 4},   {1, 5, QualifyEuropa, 6}, {1, 7, MidTable, 12},
        {1, 13, LowerMid, 16}, {1, 17, AvoidRelegation, 17}, {1, 18, AvoidRelegation, 17},
        {2, 2, Promotion, 2}, {2, 3, Playoffs, 6},  {2, 7, UpperMid, 10},     {2, 11, MidTable, 14},
        {2, 15, LowerMid, 20}, {2, 22, AvoidRelegation, 21},
        {8, 1, UpperMid, 9},
    };
    for (const BandCase& c : bands) {
        SCOPED_TRACE(std::to_string(c.tier) + " rank " + std::to_string(c.expectedRank));
        Club club;
        club._countryID = Country::England;
        club._tier = static_cast<int8_t>(c.tier);
        club._expectedRank = static_cast<int8_t>(c.expectedRank);
        EXPECT_EQ(club.GetExpectedFinish(), c.band);
        EXPECT_EQ(club.GetExpectedFinishLowerBound(), c.lowerBound);
    }
}

} // namespace
