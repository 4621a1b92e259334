#include "tools/seasonrunner/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

namespace {

HeadlessRunner::Figures RunPastTwoTurnovers()
{
    const char* base = std::getenv("TREVALLO_TEST_OUTPUT");
    HeadlessRunner::Options options;
    options.dataFolder = std::string(base && *base ? base : "/tmp") + "/headless-seasons";
    options.fresh = true;
    options.seasons = 0;
    options.days = 733; // two seasons, and two days past the 2022 turnover
    options.seed = 7;
    return HeadlessRunner(options).Run();
}

// Two seasons of the seed world: every league fixture generated on its league's dates is played,
// play-offs are filled and played, and each turnover leaves every league at its size.
TEST(HeadlessSeasonTest, TwoSeasonsPlayEveryLeagueFixtureAndTurnOverCleanly)
{
    const HeadlessRunner::Figures figures = RunPastTwoTurnovers();
    ASSERT_FALSE(figures.failed) << figures.failure;
    EXPECT_EQ(figures.fixturesPlayed, 28598);
    EXPECT_EQ(figures.contractDecisions, 2) << "each season's review decides the user's contract";

    std::map<int, int> matches, playoffs;
    for (const SeasonReport::League& league : figures.leagueSeasons) {
        const std::string what = std::to_string(league.season) + " " + league.id;
        const int meetings = league.id.rfind("SC", 0) == 0 ? 2 : 1;
        EXPECT_EQ(league.matches, league.teams * (league.teams - 1) * meetings) << what;
        EXPECT_TRUE(league.tableComplete) << what;
        EXPECT_TRUE(league.playoffsSettled) << what;
        EXPECT_FALSE(league.champion.empty()) << what;
        EXPECT_TRUE(league.championRecorded) << what;
        matches[league.season] += league.matches;
        playoffs[league.season] += league.playoffFixtures;

        ASSERT_GE(league.teamsAfter, 0) << what << ": the turnover did not run";
        EXPECT_EQ(league.teamsAfter, league.teams) << what;
        const int up = static_cast<int>(league.promoted.size());
        const int down = static_cast<int>(league.relegated.size());
        EXPECT_GE(up, league.automaticPromotion) << what;
        EXPECT_LE(up, league.mostPromoted) << what;
        EXPECT_GE(down, league.automaticRelegation) << what;
        EXPECT_LE(down, league.mostRelegated) << what;
    }
    EXPECT_EQ(figures.leagueSeasons.size(), 2u * 38u);
    for (int season : {2020, 2021}) {
        EXPECT_EQ(matches[season], 14196) << season;
        EXPECT_EQ(playoffs[season], 103) << season;
    }

    // Players are injured through each season, and free agents retire at each turnover.
    ASSERT_GE(figures.peopleSeasons.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const SeasonPeople::Season& season = figures.peopleSeasons[i];
        EXPECT_EQ(season.season, 2020 + static_cast<int>(i));
        EXPECT_GT(season.injuries, 0) << season.Line();
        EXPECT_GT(season.retirements, 0) << season.Line();
    }

    // One seed, one result.
    const HeadlessRunner::Figures again = RunPastTwoTurnovers();
    ASSERT_EQ(again.leagueSeasons.size(), figures.leagueSeasons.size());
    for (size_t i = 0; i < figures.leagueSeasons.size(); ++i)
        EXPECT_EQ(again.leagueSeasons[i].Line(), figures.leagueSeasons[i].Line());
    ASSERT_EQ(again.peopleSeasons.size(), figures.peopleSeasons.size());
    for (size_t i = 0; i < figures.peopleSeasons.size(); ++i)
        EXPECT_EQ(again.peopleSeasons[i].Line(), figures.peopleSeasons[i].Line());
}

// Two seasons of every club's money: no damage, no club at the balance's limit, every health the
// one its balance gives, and budgets for every league club. The balances' spread against the
// thresholds is printed with the figures: it is a finding of the run, not a rule.
TEST(HeadlessSeasonTest, TwoSeasonsOfClubMoneyStayWithinTheirBounds)
{
    const HeadlessRunner::Figures figures = RunPastTwoTurnovers();
    ASSERT_FALSE(figures.failed) << figures.failure;
    ASSERT_EQ(figures.financeSeasons.size(), 2u);
    for (const FinanceReport::Season& season : figures.financeSeasons) {
        SCOPED_TRACE(season.Line());
        EXPECT_EQ(season.nonFinite, 0);
        EXPECT_EQ(season.atClamp, 0);
        EXPECT_EQ(season.healthOutOfRange, 0);
        EXPECT_EQ(season.healthNotCurrent, 0);
        EXPECT_EQ(season.leagueClubsWithoutWageBudget, 0);
        EXPECT_GT(season.television, 0);
        EXPECT_GT(season.gate, 0);
        EXPECT_GT(season.wageBudget, 0);
        int clubs = 0;
        for (int count : season.health) clubs += count;
        EXPECT_GT(clubs, 800);
    }
}

} // namespace
