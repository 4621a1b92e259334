/*
 * Follows a club through the end of a season: whether its final place or a play-off moves it up or
 * down, what promotion and relegation change, and which honours it can claim. Promote and Relegate
 * reach well beyond the tier, into the fanbase, expected rank, parachute money, staff ratings and,
 * at the user's own club, reputation and records. Many cases run in a loop on one shared club, so
 * the fields that matter are set again before each call.
 */
#include "ClubTestWorld.h"

#include "model/Achievement.h"
#include "model/Utils.h"

#include <gtest/gtest.h>

namespace {

class ClubPromotionTest : public ::testing::Test {
protected:
    ClubWorld world;
    Club& club = *world.club;
};

TEST_F(ClubPromotionTest, FanbaseChangesAreDampedForBigClubsAndClamped)
{
    struct Case {
        int32_t fanbase;
        int32_t amount;
        int32_t expected;
    };
    // Growth is damped more strongly the larger the club: 100,000 arrives whole at 3.4 million, as
    // 80,000 at 3.5 million, as 60,000 at 4 million and as 20,000 at 4.6 million. Losses are
    // damped less, 80,000 and 60,000 at the last two sizes. The result is then held between 50,000
    // and 5,000,000, as the rows that start at 120,000 and 4,990,000 show.
    const Case cases[] = {
        {4000000, 100000, 4060000},  {4000000, -100000, 3920000}, {120000, -100000, 50000},
        {4600000, 100000, 4620000},  {4600000, -100000, 4540000}, {4300000, 100000, 4340000},
        {3500000, 100000, 3580000},  {3400000, 100000, 3500000},  {4990000, 5000000, 5000000},
        {1000000, 0, 1000000},
    };
    for (const Case& c : cases) {
        club._fanbase = c.fanbase;
        club.AdjustFanbase(c.amount);
        EXPECT_EQ(club._fanbase, c.expected) << c.fanbase << " " << c.amount;
    }
}

// The first argument is a factor and not a change, so 1.05 means 200,000 more at 4 million. The
// limits apply without damping too: 4.9 million would reach 5,145,000, and halving 60,000 would
// give 30,000.
TEST_F(ClubPromotionTest, FanbaseByPercentageWithAndWithoutDamping)
{
    club._fanbase = 4000000;
    club.AdjustFanbaseByPercentage(1.05, true);
    EXPECT_EQ(club._fanbase, 4120000) << "200,000 damped by 0.6";
    club._fanbase = 4000000;
    club.AdjustFanbaseByPercentage(1.05, false);
    EXPECT_EQ(club._fanbase, 4200000);
    club._fanbase = 4900000;
    club.AdjustFanbaseByPercentage(1.05, false);
    EXPECT_EQ(club._fanbase, Club::maxFanbase);
    club._fanbase = 60000;
    club.AdjustFanbaseByPercentage(0.5, false);
    EXPECT_EQ(club._fanbase, Club::minFanbase);
}

TEST_F(ClubPromotionTest, PromotionGrowsTheFanbaseByTheNewTier)
{
    Club& rival = AddClubInTier(world.store.world, 8, Country::England, 1);
    rival._fanbase = 1200000;
    // The rival is the only club in the top league, so its 1,200,000 fans are the figure a club
    // promoted to tier 1 is measured against.
    League& top = AddBuiltInLeague(Country::England, 1, {&rival});
    struct Case {
        bool users;
        int fromTier;
        int toTier;
        int32_t fanbase;
        int32_t expected;
    };
    // The user's club gains far more than a computer club, 50% against 10% for the same step into
    // tier 2. Into tier 1, a club with 1,000,000 fans ends at the rival's 1,200,000, while one
    // already above that gains a twentieth, 2,000,000 to 2,100,000. The step from 7 to 6 adds
    // nothing.
    const Case cases[] = {
        {true, 3, 2, 1000000, 1500000},  {false, 3, 2, 1000000, 1100000}, {true, 2, 1, 1000000, 1200000},
        {true, 2, 1, 2000000, 2100000},  {true, 4, 3, 1000000, 1400000},  {true, 5, 4, 1000000, 1400000},
        {true, 6, 5, 1000000, 1300000},  {true, 7, 6, 1000000, 1000000},
    };
    for (const Case& c : cases) {
        // Whose club it is gets decided anew for each row, because the same club plays both parts.
        World::SetMyClub(c.users ? &club : nullptr);
        club._tier = static_cast<int8_t>(c.fromTier);
        club._fanbase = c.fanbase;
        club.Promote(c.toTier);
        EXPECT_EQ(club._fanbase, c.expected) << c.fromTier << " to " << c.toTier;
        EXPECT_EQ(club._tier, c.toTier);
    }

    // An empty top-league table gives the twentieth.
    top._teams.clear();
    World::SetMyClub(&club);
    club._tier = 2;
    club._fanbase = 1000000;
    club.Promote(1);
    EXPECT_EQ(club._fanbase, 1050000);
}

TEST_F(ClubPromotionTest, PromotionSetsTheExpectationParachuteStaffAndTheUsersRecords)
{
    world.ManagedByUser();
    world.user()._currentClubRecords = TRVUser::ClubRecord();
    world.user()._currentManagerRecords = TRVUser::ClubRecord();
    // Two earlier promotions and a last one in 2021 are prepared so that this single promotion, in
    // 2022, completes both achievements: three promotions, and two in successive years.
    world.user()._playerClubRecords = std::vector<TRVUser::ClubRecord>(1);
    (*world.user()._playerClubRecords)[0].promotions = 2;
    world.user().LastPromotionYear = 2021;
    world.ReputationAtPar(50.0f);
    club._financeController->_supplementaryMoney = 900000.0f;
    // A stored job difficulty must not survive the move to another tier, so Promote is expected to
    // put it back to -1.
    club.caclulatedJobDifficulty = 40;
    Staff& coach = world.Hire(StaffType::Coach, 93);
    Staff& scout = world.Hire(StaffType::Scout, 60);
    club._leagueRank = 2;
    // Copies the final rank of 2, which Promote then overwrites with 50. The order shows that the
    // promotion has the last word.
    club.SetLastSeasonRank();
    EXPECT_EQ(club._lastSeasonRank, 2);

    club.Promote(1);
    EXPECT_EQ(club._lastSeasonRank, 50);
    // With 20 teams and 3 going down, the first relegation place is 20 - 3 + 1 = 18.
    EXPECT_EQ(club._expectedRank, 18) << "the first relegation place of a 20-team league with 3 down";
    EXPECT_EQ(club._financeController->_supplementaryMoney, 0.0f);
    // Both ratings rise by two, whatever the role.
    EXPECT_EQ(coach._rating, 95);
    EXPECT_EQ(scout._rating, 62);
    EXPECT_EQ(club.caclulatedJobDifficulty, -1);
    EXPECT_EQ(world.user()._currentClubRecords->promotions, 1);
    EXPECT_EQ(world.user()._currentManagerRecords->promotions, 1);
    EXPECT_EQ(world.user().LastPromotionYear, 2022);
    EXPECT_FLOAT_EQ(world.user().reputation, 52.0f);
    EXPECT_EQ(world.services.UnlockedList(),
              (std::vector<Achievement>{Achievement::BackToBackPromotions, Achievement::Achieve3Promotions}));
}

// With no tier above, Promote leaves tier, fanbase and expected rank untouched.
TEST_F(ClubPromotionTest, PromotionOfATopClubOnlyResetsItsLastRank)
{
    club._tier = 1;
    club._fanbase = 1000000;
    club._expectedRank = 4;
    club.Promote(1);
    EXPECT_EQ(club._lastSeasonRank, 50);
    EXPECT_EQ(club._tier, 1);
    EXPECT_EQ(club._fanbase, 1000000);
    EXPECT_EQ(club._expectedRank, 4);
}

TEST_F(ClubPromotionTest, RelegationMovesTheTierAndPaysTheParachuteIntoTierTwo)
{
    club._financeController->_tvMoney = 12345678.0f;
    Staff& manager = world.Hire(StaffType::Manager, 47);
    Staff& scout = world.Hire(StaffType::Scout, 46);
    struct Case {
        int fromTier;
        bool twoLeagues;
        int expectedTier;
    };
    // England's sixth tier is a bottom league of its seven: its relegated leave the pyramid.
    const Case cases[] = {{6, false, 8}, {6, true, 8}, {2, false, 3}, {2, true, 4}, {1, false, 2}};
    for (const Case& c : cases) {
        club._tier = static_cast<int8_t>(c.fromTier);
        club._financeController->_supplementaryMoney = 0.0f;
        club.Relegate(c.twoLeagues);
        EXPECT_EQ(club._tier, c.expectedTier) << c.fromTier;
        EXPECT_EQ(club._lastSeasonRank, 0);
        EXPECT_EQ(club._expectedRank, 1);
    }
    // The parachute is 60% of the television money, 7,407,406.8 here, rounded by the shared
    // helper. It is stored as a float, so the expected value is cast to float as well.
    EXPECT_EQ(club._financeController->_supplementaryMoney,
              static_cast<float>(Utils::RoundToSignificantFigure(12345678.0 * 0.6)));
    EXPECT_NE(club._financeController->_supplementaryMoney, 0.0f);
    // Five relegations in a row would take both ratings lower, so this shows the floor holding.
    EXPECT_EQ(manager._rating, 45) << "never below 45";
    EXPECT_EQ(scout._rating, 45);
}

TEST_F(ClubPromotionTest, RelegationAtTheUsersClub)
{
    world.ManagedByUser();
    world.user()._currentClubRecords = TRVUser::ClubRecord();
    // Four relegations of 2.5 each, from clear of the floor. The agent's boost holds the reputation
    // that rates the user at 100 all the way down to 90, so he stays rated as his club.
    world.ReputationAtPar(100.0f, 85.0f);
    world.user().currentAgent = 0;
    struct Case {
        int fromTier;
        int32_t expected;
    };
    // The loss depends on the tier left behind: 40% from tier 1, 30% from tiers 2 and 4, none from
    // tier 5. The fanbase is reset for each row, but the records and the reputation add up over
    // the loop.
    for (const Case& c : {Case{1, 600000}, Case{2, 700000}, Case{4, 700000}, Case{5, 1000000}}) {
        club._tier = static_cast<int8_t>(c.fromTier);
        club._fanbase = 1000000;
        club.Relegate(false);
        EXPECT_EQ(club._fanbase, c.expected) << c.fromTier;
    }
    EXPECT_TRUE(world.user().RelegatedLastSeason);
    EXPECT_EQ(world.user()._currentClubRecords->relegations, 4);
    // 100 less four times 2.5.
    EXPECT_FLOAT_EQ(world.user().reputation, 90.0f);

    // As a computer club the same drop from tier 2 costs only 10%.
    World::SetMyClub(nullptr);
    club._tier = 2;
    club._fanbase = 1000000;
    club.Relegate(false);
    EXPECT_EQ(club._fanbase, 900000);
}

TEST_F(ClubPromotionTest, FinalPositionTestsAndTheRankDifference)
{
    struct Case {
        int tier;
        int rank;
        bool promoted;
        bool relegated;
    };
    // The pairs sit on either side of each boundary: 2 and 3 for promotion from tier 2, 21 and 22
    // for relegation from it, 17 and 18 for relegation from tier 1. First place in tier 8 leads
    // nowhere.
    const Case cases[] = {{2, 1, true, false},  {2, 2, true, false},   {2, 3, false, false},
                          {2, 21, false, false}, {2, 22, false, true}, {1, 17, false, false},
                          {1, 18, false, true},  {8, 1, false, false}};
    for (const Case& c : cases) {
        club._tier = static_cast<int8_t>(c.tier);
        club._leagueRank = static_cast<int8_t>(c.rank);
        EXPECT_EQ(club.CheckForPromotion(), c.promoted) << c.tier << "/" << c.rank;
        EXPECT_EQ(club.CheckForRelegation(), c.relegated) << c.tier << "/" << c.rank;
    }
    // Beyond the automatic places the play-offs decide: the second tier's final won ...
    const host::Date may(2022, 5, 28);
    Club& challenger = AddClubInTier(world.store.world, 8, Country::England, 3);
    AddBuiltInLeague(Country::England, 2, {&club});
    // Ninth place alone promotes nobody, so the change after the fixture is added comes from the
    // won final.
    club._leagueRank = 9;
    EXPECT_FALSE(club.CheckForPromotion());
    AddPlayedFixture("E_2_P", club, challenger, may, 2, 1, 2);
    EXPECT_TRUE(club.CheckForPromotion());
    // ... and Germany's top-tier play-off lost over two legs to a club of the tier below.
    CompetitionManager::HardReset();
    AddBuiltInLeague(Country::Germany, 1, {&club});
    challenger._countryID = Country::Germany;
    challenger._tier = 2;
    club._leagueRank = 16;
    AddPlayedFixture("G_1_P", club, challenger, may, 0, 1);
    EXPECT_FALSE(club.CheckForRelegation()) << "one leg played";
    // The second leg is played at the challenger's ground, so the club loses 1-2 over both legs:
    // 0-1 at home and 1-1 away. A draw in the last match does not save it.
    AddPlayedFixture("G_1_P", challenger, club, may.AddDays(3), 1, 1);
    EXPECT_TRUE(club.CheckForRelegation());

    club._tier = 1;
    club._expectedRank = 4;
    club._leagueRank = 9;
    // The actual rank less the expected one, 9 - 4, so a positive number means a worse finish than
    // expected.
    EXPECT_EQ(club.GetRankDifference(), 5);
}

TEST_F(ClubPromotionTest, HonoursComeFromTheCompetitionsWinners)
{
    Club& rival = AddClubInTier(world.store.world, 8, Country::England, 3);
    League& league = AddBuiltInLeague(Country::England, 2, {&club});
    // First place counts as a title only when the league has no matches left.
    league.matchesRemaining = 1;
    club._leagueRank = 1;
    EXPECT_FALSE(club.HasWonLeague()) << "matches still to play";
    league.matchesRemaining = 0;
    EXPECT_TRUE(club.HasWonLeague());
    EXPECT_FALSE(club.HasWonCup());
    // The first club passed is the winner, so here the user's club is the beaten finalist and
    // gains no cup.
    AddWonFinal("E_C2", rival, club);  // England's second cup, lost
    EXPECT_FALSE(club.HasWonDomesticCup());
    AddWonFinal("E_C3", club, rival);
    EXPECT_TRUE(club.HasWonDomesticCup());
    EXPECT_TRUE(club.HasWonCup());
    // The treble needs the league, a domestic cup and an international cup together. The last one
    // is added below, and dropping to second place takes the treble away again.
    EXPECT_FALSE(club.HasWonTreble());
    AddWonFinal("COPA_1", club, rival);
    EXPECT_TRUE(club.HasWonInternationalCup());
    EXPECT_TRUE(club.HasWonTreble());
    club._leagueRank = 2;
    EXPECT_FALSE(club.HasWonTreble());
}

} // namespace
