/*
 * Checks that a match's figures are cleared and counted, and that accuracies and the
 * comma-separated line are derived from them without dividing by zero.
 */
#include "model/MatchStats.h"

#include <gtest/gtest.h>

#include <cmath>

// Clear counts a match as well as wiping the figures, so two calls leave _matchesPlayed at 2.
TEST(MatchStats, ClearZeroesTheMatchAndCountsIt)
{
    MatchStats stats;
    stats._goals = 3;
    stats._possession = 410.0f;
    stats._conceeded = 2.0f;
    stats._subsMade = 3;
    stats.Clear();
    stats.Clear();
    EXPECT_EQ(stats._goals, 0);
    EXPECT_EQ(stats._possession, 0.0f);
    EXPECT_EQ(stats._conceeded, 0.0f);
    EXPECT_EQ(stats._subsMade, 0);
    EXPECT_EQ(stats._matchesPlayed, 2);
}

TEST(MatchStats, AccuraciesAreWholePercentAndFraction)
{
    struct Case {
        int passed, failed, onTarget, offTarget;
        float passAccuracy, shotAccuracy;
    };
    // Passing 2 of 3 is 66.67 percent and comes out as 66, while shots stay a fraction: 1 of 3 is
    // 0.333.
    const Case cases[] = {
        {30, 10, 3, 1, 75.0f, 0.75f},
        {2, 1, 1, 2, 66.0f, 1.0f / 3.0f}, // truncated, not rounded
        // Nothing to share out: 0, not a NaN.
        {0, 0, 0, 0, 0.0f, 0.0f},
        {0, 5, 0, 4, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        MatchStats stats;
        stats._successfulPasses = c.passed;
        stats._failedPasses = c.failed;
        stats._shotsOnTarget = c.onTarget;
        stats._shotsOffTarget = c.offTarget;
        EXPECT_FLOAT_EQ(stats.GetPassAccuracy(), c.passAccuracy) << c.passed << "/" << c.failed;
        EXPECT_FLOAT_EQ(stats.GetShotAccuracy(), c.shotAccuracy) << c.onTarget << "/" << c.offTarget;
    }
}

TEST(MatchStats, SpreadsheetLineHoldsTheTenFigures)
{
    MatchStats stats;
    // Clear comes first because it would wipe the goals. Two matches make 8 shots into 4 per match
    // and 5 on target into 2.5; the last figure is 5 / 8.
    stats.Clear();
    stats.Clear();
    stats._goals = 3;
    stats._conceeded = 1.0f;
    stats._shotsOnTarget = 5;
    stats._shotsOffTarget = 3;
    stats._successfulPasses = 30;
    stats._failedPasses = 10;
    EXPECT_EQ(stats.GetSpreadsheetOutput(), "2,3,1,8,5,3,75,4,2.5,0.625");

    // Before any match the per-match figures are 0, never inf or NaN.
    EXPECT_EQ(MatchStats{}.GetSpreadsheetOutput(), "0,0,0,0,0,0,0,0,0,0");
}
