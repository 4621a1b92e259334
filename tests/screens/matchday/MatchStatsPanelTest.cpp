// The statistics panel's figures: possession rounded halves to even, the even share and no pass
// accuracy before anything is counted, and the ball's place from the home goal.
#include "match/MatchTestSupport.h"

#include "model/MatchStats.h"
#include "screens/matchday/MatchDisplayPanel_Stats.h"

#include <gtest/gtest.h>

namespace {

TEST(MatchStatsPanelTest, SharesRoundHalvesToTheEvenNumber)
{
    struct Case {
        float own, other;
        const char* shown;
    };
    const Case cases[] = {{50.5f, 49.5f, "50%"}, {51.5f, 48.5f, "52%"}, {0, 0, "50%"}, {0, 10, "0%"}, {2, 1, "67%"}};
    for (const Case& c : cases) EXPECT_EQ(MatchDisplayPanel_Stats::PossessionShare(c.own, c.other), c.shown) << c.own;

    MatchStats stats;
    EXPECT_EQ(MatchDisplayPanel_Stats::PassAccuracy(stats), "0%");
    stats._successfulPasses = 2;
    stats._failedPasses = 1;
    EXPECT_EQ(MatchDisplayPanel_Stats::PassAccuracy(stats), "66%");
}

class MatchStatsPanelEngineTest : public MatchFixture {};

TEST_F(MatchStatsPanelEngineTest, TheBallIsPlacedFromTheHomeGoal)
{
    Attach();
    PlaceBall(0, {10, 7});
    EXPECT_FLOAT_EQ(MatchDisplayPanel_Stats::BallPosition(*engine), 7.0f / 28.0f);
    PlaceBall(1, {10, 7});
    EXPECT_FLOAT_EQ(MatchDisplayPanel_Stats::BallPosition(*engine), 21.0f / 28.0f);
}

} // namespace
