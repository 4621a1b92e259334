#include <gtest/gtest.h>

#include "SimulationWorld.h"
#include "host/core/Random.h"

namespace {

class QuickSim : public SimulationWorld {};

// The stand-in simulation of a play-off final: a level match goes to a shoot-out whose goals
// count in the score, so every final has its winner, and the result reaches the league.
TEST_F(QuickSim, LevelFinalsAreDecidedByShootOutGoalsInTheScore)
{
    Club& home = AddClub();
    Club& away = AddClub();
    League& league = AddLeague({&home, &away});
    league._playoffID = "L0_P";
    league._playoffs = League::PlayoffType::Standard;
    GameController& controller = CreateController();
    host::Random::InitState(5);
    int shootOuts = 0;
    for (int i = 0; i < 40; ++i) {
        Fixture& final = AddFixture(home, away, host::Date(2021, 5, 29), "L0_P");
        final._fixtureType = FixtureType::Playoffs;
        final._round = 2;
        controller.QuickSimFixture(final, false);
        ASSERT_TRUE(final._played);
        EXPECT_NE(final._homeScore, final._awayScore) << i;
        EXPECT_TRUE(final._reported);
        if (!final.WentToPenalties()) continue;
        ++shootOuts;
        EXPECT_EQ(final._homeScore - final._homePenalties, final._awayScore - final._awayPenalties) << i;
    }
    EXPECT_GT(shootOuts, 0);
}

} // namespace
