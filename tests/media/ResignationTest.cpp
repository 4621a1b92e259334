/*
 * Checks how long the user has been in his job, when he may resign and what resigning does to the
 * club he manages. The date tests write a start date into his club record and read back DaysInJob
 * and CanResign. The Resign tests put him at a club in both his own record and World, then look at
 * the outcome and at World::MyClub.
 */
#include "media/Resignation.h"

#include "messages/MessagesWorld.h"
#include "model/World.h"

#include <gtest/gtest.h>

namespace {

class ResignationTest : public MessagesWorld {
protected:
    void StartJob(const char* startDate)
    {
        TRVUser::ClubRecord record;
        record._startDate = startDate;
        user()._currentClubRecords = record;
    }
};

TEST_F(ResignationTest, NinetyDaysInTheJobBeforeResigning)
{
    // The game date is 6/7/2020.
    struct Case {
        const char* start;
        bool canResign;
    };
    // From 9 March to 7 June is 22 + 30 + 31 + 7 = 90 days, which is enough; starting a day later
    // leaves 89.
    for (const Case c : {Case{"3/10/2020", false}, Case{"3/9/2020", true}}) {
        StartJob(c.start);
        EXPECT_EQ(Resignation::CanResign(user()), c.canResign) << c.start;
    }
    StartJob("3/9/2020");
    EXPECT_EQ(Resignation::DaysInJob(user()), 90);
}

TEST_F(ResignationTest, WithoutAReadableStartDateTheUserMayResign)
{
    EXPECT_FALSE(Resignation::DaysInJob(user()));
    EXPECT_TRUE(Resignation::CanResign(user()));
    // Dates are read month first, so 31 is no month.
    StartJob("31/12/2020");
    EXPECT_FALSE(Resignation::DaysInJob(user()));
    EXPECT_TRUE(Resignation::CanResign(user()));
}

TEST_F(ResignationTest, AClubOutOfReachAsksForTheBadgeAndKeepsTheJob)
{
    Club& mine = AddClub();
    Club& target = AddClub();
    target._clubRating = 99;
    AddBuiltInLeague(Country::England, 1, {&mine, &target});
    user()._club = mine._clubID;
    World::SetMyClub(&mine);

    EXPECT_EQ(Resignation::Resign(user(), &target), Resignation::Outcome::BadgeCheck);
    EXPECT_EQ(World::MyClub(), &mine);
}

TEST_F(ResignationTest, APlainResignationIsNoSacking)
{
    Club& mine = AddClub();
    user()._club = mine._clubID;
    World::SetMyClub(&mine);
    // Raised beforehand so that the check below proves Resign clears it.
    user().SetFiredFromJob(true);

    EXPECT_EQ(Resignation::Resign(user(), nullptr), Resignation::Outcome::Unemployed);
    EXPECT_FALSE(user().GetFiredFromJob());
    EXPECT_EQ(World::MyClub(), nullptr);
}

} // namespace
