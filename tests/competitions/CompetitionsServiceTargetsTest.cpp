#include "CupTestKit.h"

#include "competitions/CompetitionsService.h"

#include <gtest/gtest.h>

namespace {

// How far a club got in a cup, as the board's targets read it through the role.
TEST(CompetitionsServiceTargets, ProgressIsTheHighestRoundOfTheClubsFixtures)
{
    CupKit kit;
    const CupKit::RoundPlan round{CupData::RoundType::OneLeg, 2};
    kit.MakeCup({round, round, round, round});
    const std::vector<Club*> clubs = kit.Clubs(3);
    kit.Add(1, clubs[0], clubs[1], CupKit::Tuesday(10));
    kit.Add(3, clubs[2], clubs[0], CupKit::Tuesday(14));
    kit.Add(2, clubs[0], clubs[2], CupKit::Tuesday(12));
    CompetitionsService service;

    const ClubCompetitionProgress reached = service.ClubProgressInCompetition(clubs[0]->_clubID, "T_CUP");
    EXPECT_EQ(reached.highestRound, 3);
    EXPECT_EQ(reached.roundName, "Round 3");
    EXPECT_EQ(reached.roundCount, 4);

    const ClubCompetitionProgress out = service.ClubProgressInCompetition(clubs[1]->_clubID, "T_CUP");
    EXPECT_EQ(out.highestRound, 1);
    const ClubCompetitionProgress never = service.ClubProgressInCompetition(999, "T_CUP");
    EXPECT_EQ(never.highestRound, -1);
    EXPECT_TRUE(never.roundName.empty());
}

} // namespace
