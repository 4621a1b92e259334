#include "ContinentalKit.h"
#include "CupTestKit.h"

#include "competitions/CompetitionsService.h"
#include "model/TargetsController.h"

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

// The board of a billionaire-owned club reads the real qualifier lists. All clubs are rated alike, so
// a club's place is its place in the list: the Champions League list joins the first qualifying round,
// the second and then the direct entrants, which puts England's champion seventh. No cup winner is
// stored, so the Europa League and the Copa lists open with league places.
TEST(CompetitionsServiceTargets, TheBoardForecastsFromTheSeasonsQualifierLists)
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
