/*
 * Tests the totals, averages and availability that SquadSummary::Of computes from two lists, the
 * players at the club and those loaned out. No panel is involved: players are made through Add,
 * changed where a case needs it, and handed over as plain vectors. Changes have to be made before
 * Of is called, because the tests read the finished summary.
 */
#include "../HubWorld.h"

#include "model/Player.h"
#include "ui/club/SquadSummary.h"

#include <vector>

// The squad list's summary over players made one by one.
class SquadSummaryTest : public HubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        // Players are born in 1995, so a fixed date keeps their ages the same from run to run.
        DateManager::SetDate({2020, 10, 3});
        club = &AddClub();
    }

    Player* Add(PlayingPosition position, float overall, int32_t wage = 1000, float morale = 50, float fitness = 90)
    {
        Player& player = AddPlayer(club);
        player._position = position;
        player._overall = overall;
        player._wage(wage);
        player._morale = morale;
        player._fitness = fitness;
        player._dateOfBirth = "1/1/1995";
        player.SetSquadStatus(SquadStatus::FirstString);
        return &player;
    }

    Club* club = nullptr;
};

TEST_F(SquadSummaryTest, NoPlayersShowZerosAnOkayMoraleAndLowAvailability)
{
    // Two empty lists leave nothing to divide by, so the averages have to come out as 0 instead of
    // dividing by the player count.
    const SquadSummary s = SquadSummary::Of({}, {});
    EXPECT_EQ(s.TotalPlayers(), 0);
    EXPECT_EQ(s.AverageWage(), 0);
    EXPECT_EQ(s.AverageAge(), 0);
    EXPECT_EQ(s.AverageFitness(), 0);
    EXPECT_EQ(s.Best11(), 0);
    EXPECT_EQ(s.Depth(), 0);
    EXPECT_EQ(s.Morale(), Utils::MoraleState::Okay);
    EXPECT_EQ(s.Available(), 0);
    EXPECT_EQ(s.AvailableOutOf(), 0);
    EXPECT_TRUE(s.LowAvailability());
}

TEST_F(SquadSummaryTest, NinePlayersMakeABestElevenOverElevenPlaces)
{
    std::vector<Player*> list;
    // Ratings lose their fraction before they are added: 70.9 counts as 70, so eight of them and a
    // 60 make 620.
    for (int i = 0; i < 9; ++i) list.push_back(Add(PlayingPosition::CM, 70.9f));
    list[0]->SetSquadStatus(SquadStatus::Reserves);
    list[1]->SetSquadStatus(SquadStatus::Reserves);
    list[1]->_overall = 60;
    const SquadSummary s = SquadSummary::Of(list, {});
    EXPECT_EQ(s.best11Sum, 8 * 70 + 60);
    // The sum is shared over eleven places even with nine players, 620 / 11 = 56, so a short squad
    // is marked down.
    EXPECT_EQ(s.Best11(), (8 * 70 + 60) / 11);
    // Depth agrees with the mean of the two reserves, (70 + 60) / 2 = 65; the first-string players
    // do not lift it.
    EXPECT_EQ(s.Depth(), 65);
    EXPECT_EQ(s.roles, (std::array<int, 4>{0, 0, 9, 0}));
}

TEST_F(SquadSummaryTest, LoanedOutPlayersCountInTheTotalsButNotInTheEleven)
{
    std::vector<Player*> list{Add(PlayingPosition::GK, 80, 3000, 90), Add(PlayingPosition::CB, 70, 1000, 90)};
    list[1]->_injuryIndex = 2;
    Player* away = Add(PlayingPosition::CF, 60, 2000, 30, 60);
    away->_banDuration = 3;
    const SquadSummary s = SquadSummary::Of(list, {away});
    EXPECT_EQ(s.roles, (std::array<int, 4>{1, 1, 0, 1}));
    EXPECT_EQ(s.TotalPlayers(), 3);
    EXPECT_EQ(s.wages, 6000);
    EXPECT_EQ(s.AverageWage(), 2000);
    // The cast on the second term makes integer addition run in 64 bits from the first plus
    // onwards, so three large valuations cannot overflow.
    EXPECT_EQ(s.value, list[0]->GetGenericPlayerValuation() + static_cast<int64_t>(list[1]->GetGenericPlayerValuation()) +
                           away->GetGenericPlayerValuation());
    // The loaned player counts here too: (90 + 90 + 60) / 3 = 80.
    EXPECT_EQ(s.AverageFitness(), 80);
    EXPECT_EQ(s.Morale(), Utils::MoraleState::Happy);
    EXPECT_EQ(s.best11Sum, 150);
    EXPECT_EQ(s.injured, 1);
    // The only ban belongs to the loaned player, and he is counted as loaned out, not as
    // suspended.
    EXPECT_EQ(s.suspended, 0);
    EXPECT_EQ(s.loanedOut, 1);
    // Of the three, one is injured and one is away, which leaves one.
    EXPECT_EQ(s.Available(), 1);
    EXPECT_EQ(s.AvailableOutOf(), 3);
}

TEST_F(SquadSummaryTest, APlayerInjuredAndSuspendedIsUnavailableOnce)
{
    std::vector<Player*> list;
    for (int i = 0; i < 22; ++i) list.push_back(Add(PlayingPosition::CM, 65));
    list[0]->_injuryIndex = 1;
    list[0]->_banDuration = 2;
    list[1]->_banDuration = 1;
    const SquadSummary s = SquadSummary::Of(list, {});
    EXPECT_EQ(s.injured, 1);
    EXPECT_EQ(s.suspended, 2);
    // Subtracting both counts would give 22 - 1 - 2 = 19; the player with an injury and a ban is
    // taken off once, so 20 remain.
    EXPECT_EQ(s.Available(), 20);
    EXPECT_FALSE(s.LowAvailability());
}
