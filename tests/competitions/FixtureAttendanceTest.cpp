/*
 * Checks how the crowd of a match is worked out from fanbase, tier, kind of match and stadium
 * size, and what a completed match then records for the user. The tests share one fixture between
 * two clubs and change the ground, the round or the user's club before asking again.
 * GetAttendance(false) only gives the figure; GetAttendance(true) stands for completing the match
 * and may update records, achievements and the fans' mood, so repeated calls act as further
 * matches.
 */
#include <gtest/gtest.h>

#include "CompetitionsTestWorld.h"
#include "competitions/Fixture.h"
#include "competitions/League.h"
#include "model/Achievement.h"
#include "model/NewsPaperHeadline.h"
#include "model/ScreenRequests.h"
#include "model/UserMessageData.h"
#include "support/ServicesState.h"
#include "support/WorldBuilder.h"

#include <algorithm>

namespace {

// Two English top-flight clubs of a million supporters each, without results this season: each
// wants a ticket at 0.0225 a supporter, so the home demand is about 22,500.
class Attendance : public ::testing::Test {
protected:
    Attendance()
        : home(world.AddClub(Country::England, 1)), away(world.AddClub(Country::England, 1))
    {
        for (Club* club : {&home, &away}) club->_fanbase = 1000000;
        CompetitionManager::Leagues.push_back(std::make_shared<League>("E_1", "League 1", "E_1", Country::England, 1, 2, 0, 0, "",
                                                                       League::PlayoffType::None, false, false));
        home._stadiumLevel = 10; // 12,000 seats: sold out
        fixture._compID = "E_1";
        fixture._fixtureType = FixtureType::League;
        fixture._homeTeamID = home._clubID;
        fixture._awayTeamID = away._clubID;
        fixture._homeTeam = &home;
        fixture._awayTeam = &away;
        // Fresh records make the highest crowd start at 0, which the tests for crowds that keep no
        // record compare with.
        world.user._currentClubRecords = TRVUser::ClubRecord();
        world.user._currentManagerRecords = TRVUser::ClubRecord();
        ScreenRequests::HardReset();
        EmptyMessageQueues();
    }
    // The user's club is global and may point into this world, so it is cleared before the members
    // are destroyed and the next test starts without one.
    ~Attendance() override { World::SetMyClub(nullptr); }

    // Must stay declared before home and away: members are initialised in this order, and both
    // references are bound to clubs that the world creates.
    CompetitionsTestWorld world;
    Club& home;
    Club& away;
    Fixture fixture;
    ServicesState services;
};

TEST_F(Attendance, HomeDemandIsCappedByTheGround)
{
    EXPECT_EQ(fixture.GetAttendance(false), 12000);
    // The larger ground takes the cap away, so the figures from here on show demand itself:
    // 22,500, then 0.024 x 1,000,000 = 24,000, then 61,875 for the play-off.
    home._stadiumLevel = 30;
    EXPECT_NEAR(fixture.GetAttendance(false), 22500, 1);
    // A tier below the visitors draws 0.0015 of the fanbase more; the first play-off round 2.75 times.
    home._tier = 2;
    EXPECT_NEAR(fixture.GetAttendance(false), 24000, 1);
    home._tier = 1;
    fixture._fixtureType = FixtureType::Playoffs;
    fixture._round = 1;
    EXPECT_NEAR(fixture.GetAttendance(false), 22500 * 2.75, 3);
    EXPECT_TRUE(services.UnlockedList().empty()) << "only on completion";
}

TEST_F(Attendance, NeutralPlayoffCrowdIsCapped)
{
    fixture._fixtureType = FixtureType::Playoffs;
    fixture._round = 2;
    // 0.045 x 2,000,000 x 0.75 = 67,500, and 15,000 for the play-off.
    EXPECT_NEAR(fixture.GetAttendance(false), 82500, 1);
    // Uncapped this would be 0.045 x 3,000,000 x 0.75 + 15,000 = 116,250, so the limit of 100,000
    // applies. The home club's 12,000 seats play no part in a neutral match.
    for (Club* club : {&home, &away}) club->_fanbase = 1500000;
    World::SetMyClub(&home);
    EXPECT_EQ(fixture.GetAttendance(true), 100000);
    EXPECT_TRUE(services.UnlockedList().empty()) << "a neutral crowd keeps no record and unlocks nothing";
    EXPECT_EQ(world.user._currentClubRecords->highestAttendanceAmount, 0);
}

TEST_F(Attendance, SellOutCountsOnlyForTheUsersMatch)
{
    // Two other clubs.
    fixture.GetAttendance(true);
    EXPECT_FALSE(services.Unlocked(Achievement::StadiumSellOut));

    // The user away: his sell-out, but not his crowd record.
    World::SetMyClub(&away);
    fixture.GetAttendance(true);
    EXPECT_TRUE(services.Unlocked(Achievement::StadiumSellOut));
    EXPECT_FALSE(services.Unlocked(Achievement::HomeAttendance10000));
    EXPECT_EQ(world.user._currentClubRecords->highestAttendanceAmount, 0);
}

TEST_F(Attendance, UsersHomeCrowdKeepsRecordsAndAchievements)
{
    World::SetMyClub(&home);
    DateManager::SetDate(host::Date(2021, 3, 6));
    EXPECT_EQ(fixture.GetAttendance(true), 12000);
    // The club's and the manager's records are kept apart, and one home crowd has to reach both.
    for (const auto* record : {&world.user._currentClubRecords, &world.user._currentManagerRecords}) {
        EXPECT_EQ((*record)->highestAttendanceAmount, 12000);
        EXPECT_EQ((*record)->highestAttendanceSeason, 2021);
        EXPECT_EQ((*record)->highestAttendanceOpponent, away._clubID);
    }
    EXPECT_TRUE(services.Unlocked(Achievement::HomeAttendance10000));
    // The crowd of 12,000 lies between the two thresholds, so only the lower one unlocks.
    EXPECT_FALSE(services.Unlocked(Achievement::HomeAttendance20000));
    EXPECT_TRUE(services.Unlocked(Achievement::StadiumSellOut));
}

TEST_F(Attendance, FansComplainAfterFourSoldOutHomeMatches)
{
    World::SetMyClub(&home);
    UserMessageData& data = world.user.userMessageData;
    // Confidence is set to a known 50 so that the complaint's cost can be read exactly: 10 points,
    // down to 40.
    world.user.userMoraleData.FansConfidenceInYou(50.0f);
    for (int match = 1; match <= 3; ++match) fixture.GetAttendance(true);
    EXPECT_EQ(data.GamesTicketWhereDamandExceededAvailability, 3);
    // Three sold-out matches are counted but bring no headline yet, which fixes the limit at the
    // fourth.
    EXPECT_TRUE(PendingHeadlineRecords().empty());

    fixture.GetAttendance(true);
    const auto headlines = PendingHeadlineRecords();
    ASSERT_EQ(headlines.size(), 1u);
    EXPECT_EQ(headlines[0].headline, static_cast<int32_t>(NewsPaperHeadline::FansUnhappyWithTicketAvailability));
    EXPECT_EQ(QueuedTickers().size(), 1u);
    EXPECT_FLOAT_EQ(world.user.userMoraleData.FansConfidenceInYou(), 40.0f);

    // Not again within 17 weeks; a match with seats to spare lets the count fall.
    fixture.GetAttendance(true);
    EXPECT_EQ(PendingHeadlineRecords().size(), 1u);
    home._stadiumLevel = 30;
    fixture.GetAttendance(true);
    // The fifth sold-out match brings the count to 5 without a new headline, and the one with
    // spare seats takes it back to 4.
    EXPECT_EQ(data.GamesTicketWhereDamandExceededAvailability, 4);
}

} // namespace
