#include "ContinentalKit.h"
#include "CupTestKit.h"

#include "model/TargetsController.h"

#include <gtest/gtest.h>

namespace {

// How far a club got in a cup, as the board's targets read it: the highest round of its fixtures
// there, whatever the order they were drawn in.
TEST(BoardTargets, ACupsProgressIsTheHighestRoundOfTheClubsFixtures)
{
    using Stage = TargetsController::CupTarget;
    CupKit kit;
    const CupKit::RoundPlan round{CupData::RoundType::OneLeg, 2};
    kit.MakeCup({round, round, round, round});
    const std::vector<Club*> clubs = kit.Clubs(4);
    kit.Add(1, clubs[0], clubs[1], CupKit::Tuesday(10));
    kit.Add(3, clubs[2], clubs[0], CupKit::Tuesday(14));
    kit.Add(2, clubs[0], clubs[2], CupKit::Tuesday(12));
    TargetsController& targets = kit.world.user.targets;

    kit.world.SetMyClub(clubs[0]);
    const TargetsController::CupTargetResult reached = targets.HasHitCupTarget("T_CUP", Stage::SemiFinals);
    EXPECT_TRUE(reached.hit) << "round 3 of 4";
    EXPECT_EQ(reached.current, "Round 3");
    EXPECT_FALSE(targets.HasHitCupTarget("T_CUP", Stage::Final).hit);

    kit.world.SetMyClub(clubs[1]);
    const TargetsController::CupTargetResult out = targets.HasHitCupTarget("T_CUP", Stage::FirstRound);
    EXPECT_TRUE(out.hit) << "round 1";
    EXPECT_EQ(out.current, "Round 1");
    EXPECT_FALSE(targets.HasHitCupTarget("T_CUP", Stage::SemiFinals).hit);

    kit.world.SetMyClub(clubs[3]);
    const TargetsController::CupTargetResult never = targets.HasHitCupTarget("T_CUP", Stage::FirstRound);
    EXPECT_FALSE(never.hit) << "no fixture in the cup";
    EXPECT_TRUE(never.current.empty());
}

// The board of a billionaire-owned club reads the real qualifier lists. All clubs are rated alike, so
// a club's place is its place in the list: the Champions League list joins the first qualifying round,
// the second and then the direct entrants, which puts England's champion seventh. No cup winner is
// stored, so the Europa League and the Copa lists open with league places.
TEST(BoardTargets, TheBoardForecastsFromTheSeasonsQualifierLists)
{
    using T = TargetsController::TargetType;
    using Stage = TargetsController::CupTarget;
    struct Case {
        Country country;
        int lastSeasonRank;
        T type;
        Stage stage;
    };
    const Case cases[] = {
        {Country::England, 1, T::ChampsLeagueTarget, Stage::SemiFinals},
        {Country::England, 4, T::ChampsLeagueTarget, Stage::QuarterFinals},
        {Country::Scotland, 1, T::ChampsLeagueTarget, Stage::Final},
        {Country::England, 5, T::EuropaLeagueTarget, Stage::Final},
        {Country::Brazil, 1, T::CopaLibatoresTarget, Stage::Final},
        {Country::England, 9, T::LeagueTarget, Stage::Final},
    };
    for (const Case& c : cases) {
        ContinentalKit kit;
        kit.world.user.domCupWinners = {{"none", -1}};
        Club& club = kit.Ranked(c.country, c.lastSeasonRank);
        club._boardType = 5;
        club._stadiumLevel = 1;
        kit.world.SetMyClub(&club);
        TargetsController& targets = kit.world.user.targets;
        targets.SetupSeasonTargets();
        EXPECT_EQ(targets.GetTarget(0), c.type) << static_cast<int>(c.country) << " " << c.lastSeasonRank;
        if (c.type != T::LeagueTarget) {
            EXPECT_EQ(targets.targetValues[0], static_cast<int32_t>(c.stage))
                << static_cast<int>(c.country) << " " << c.lastSeasonRank;
        }
    }
}

} // namespace
