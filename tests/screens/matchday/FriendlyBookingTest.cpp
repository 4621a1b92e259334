/*
 * Checks which clubs are offered for a friendly, at what fee, and what booking one does to the
 * user's coins and the fixture list. Two tests pass the club list straight to ChooseOpponents and
 * compare the offers; the third opens the select screen and presses its rows. All of them start
 * from a user's club in the second tier, and one moves it to the top tier to switch to the other
 * way of choosing.
 */
#include "ui/HubWorld.h"

#include "competitions/FixtureGenerator.h"
#include "host/core/Random.h"
#include "screens/matchday/FriendlyTeamSelect.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class FriendlyBookingTest : public HubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        DateManager::SetDate({2022, 6, 15});
        mine = &AddClub(Country::England, 2);
        // 4,000,000 fans would put the user's own club among the big ones, so the edge test's
        // single offer also shows that it is left out.
        mine->_fanbase = 4000000;
        SetMyClub(*mine);
    }

    // Tests hold these references, and the pointer in mine, while adding more clubs, so they rely
    // on AddClub leaving earlier clubs in place.
    Club& Fans(int32_t fans, int tier = 2)
    {
        Club& club = AddClub(Country::England, tier);
        club._fanbase = fans;
        return club;
    }

    // Each band starts one fan above its lower edge and climbs by 1000, so five big clubs have
    // 3,500,001 to 3,504,001 and no two clubs tie.
    void Bands(int big, int medium, int small)
    {
        for (int i = 0; i < big; ++i) Fans(3500001 + i * 1000);
        for (int i = 0; i < medium; ++i) Fans(2500001 + i * 1000);
        for (int i = 0; i < small; ++i) Fans(1000001 + i * 1000);
    }

    std::vector<int32_t> Fees(const std::vector<FriendlyTeamSelect::Offer>& offers)
    {
        std::vector<int32_t> fees;
        for (const auto& offer : offers) fees.push_back(offer.fee);
        return fees;
    }

    FriendlyTeamSelect* Open()
    {
        CreateController();
        MakeScreens();
        FriendlyTeamSelect* screen = FriendlyTeamSelect::Create(screens->gameObject(), true);
        OpenInOwnGroups(screen);
        return screen;
    }

    std::vector<Fixture*> Friendlies() { return FixtureManager::GetAllFixturesForCompetition("F"); }

    Club* mine = nullptr;
};

TEST_F(FriendlyBookingTest, BandsFillTheSlotsByFanBase)
{
    struct Case {
        int big, medium, small;
        std::vector<int32_t> fees;
    };
    // Nine slots go three to a band, at 5000, 3000 and 0. With 1, 6 and 5 clubs they fill as 1 + 5
    // + 3.
    const Case cases[] = {
        {5, 5, 5, {5000, 5000, 5000, 3000, 3000, 3000, 0, 0, 0}},
        // One big club: the medium band takes the two slots it left.
        {1, 6, 5, {5000, 3000, 3000, 3000, 3000, 3000, 0, 0, 0}},
        // Too few clubs: the rest stay empty.
        {0, 1, 2, {3000, 0, 0}},
    };
    for (const Case& c : cases) {
        // The counts are packed as decimal digits: 1, 6 and 5 read 165.
        SCOPED_TRACE(c.big * 100 + c.medium * 10 + c.small);
        // This removes the user's club too, so mine has to point at a new one before it is used
        // again.
        store.world.ClearClubs();
        mine = &AddClub(Country::England, 2);
        Bands(c.big, c.medium, c.small);
        const auto offers = FriendlyTeamSelect::ChooseOpponents(DataManager::Instance->Clubs, *mine, 9);
        EXPECT_EQ(Fees(offers), c.fees);
        for (const auto& offer : offers) EXPECT_NE(offer.club, mine);
    }
}

TEST_F(FriendlyBookingTest, TheEdgesOfTheBandsAndTheTopTier)
{
    // A club exactly on an edge falls in no band: 3,500,000 is neither big nor medium. Of these
    // four, the one with 1,000,001 is left.
    Fans(3500000);
    Fans(2500000);
    Fans(1000000);
    Club& small = Fans(1000001);
    auto offers = FriendlyTeamSelect::ChooseOpponents(DataManager::Instance->Clubs, *mine, 9);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].club, &small);

    // In the top tier the largest clubs come free, largest first, whatever their band.
    mine->_tier = 1;
    std::vector<Club*> all;
    // These have 100,000 to 1,200,000 fans. Together with the four above, the nine largest reach
    // down to 800,000, below the small band's edge.
    for (int i = 0; i < 12; ++i) all.push_back(&Fans(100000 * (i + 1)));
    offers = FriendlyTeamSelect::ChooseOpponents(DataManager::Instance->Clubs, *mine, 9);
    ASSERT_EQ(offers.size(), 9u);
    EXPECT_EQ(offers[0].club->_fanbase, 3500000);
    EXPECT_TRUE(std::is_sorted(offers.begin(), offers.end(), [](const auto& a, const auto& b) { return a.club->_fanbase > b.club->_fanbase; }));
    EXPECT_EQ(Fees(offers), std::vector<int32_t>(9, 0));
}

TEST_F(FriendlyBookingTest, ABookingPaysItsFeeOnceAndIsPlayedTheSaturdayBeforeTheSeason)
{
    Bands(3, 3, 3);
    FriendlyTeamSelect* screen = Open();
    FriendlyTeam* big = screen->teams[0];
    FriendlyTeam* free = screen->teams[8];
    ASSERT_EQ(big->Fee(), 5000);
    ASSERT_EQ(free->Fee(), 0);

    // One coin short is refused, and the refusal must not use up the booking: the same row works
    // below once there are 6000 coins.
    user()._coins = 4999;
    big->OnSelectTeam();
    EXPECT_EQ(user()._coins, 4999);
    EXPECT_TRUE(Friendlies().empty());

    user()._coins = 6000;
    big->OnSelectTeam();
    // A second press while the screen goes back books nothing more.
    big->OnSelectTeam();
    // The 1000 coins left could not pay for the big club again anyway. A free club is the press
    // that money cannot stop, so the single fixture shows that the screen itself takes no more.
    free->OnSelectTeam();
    EXPECT_EQ(user()._coins, 1000);
    ASSERT_EQ(Friendlies().size(), 1u);
    const Fixture& booked = *Friendlies()[0];
    EXPECT_EQ(booked._homeTeam, mine);
    EXPECT_EQ(booked._awayTeam, big->OfferedClub());
    EXPECT_EQ(booked._round, 0);
    EXPECT_EQ(booked._replay, -1);
    EXPECT_FALSE(booked._played);
    const host::Date saturday = FixtureGenerator::GetGameDateFromTargetDate(FixtureGenerator::TargetDate(0, FixtureGenerator::Saturday, 1, 0));
    EXPECT_EQ(booked._matchDate, saturday);
    EXPECT_EQ(booked._dateString, saturday.ToString("M/d/yyyy"));

    // A second opening books a second friendly, free this time, on the same Saturday.
    screen->Dismiss();
    // The dismissal and the new opening each get frames to run before the next press.
    host::App::RunFrames(10);
    screen->BringIn();
    host::App::RunFrames(2);
    screen->teams[8]->OnSelectTeam();
    EXPECT_EQ(user()._coins, 1000);
    ASSERT_EQ(Friendlies().size(), 2u);
    EXPECT_EQ(Friendlies()[1]->_matchDate, saturday);
}

} // namespace
