#include "tools/seasonrunner/HeadlessRunner.h"

#include "competitions/CompetitionManager.h"
#include "support/TestOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

// Each test has a folder of its own: ctest runs them side by side.
HeadlessRunner::Figures RunPastTwoTurnovers()
{
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    HeadlessRunner::Options options;
    options.dataFolder = TestOutputRoot() + "/headless-seasons-" + test;
    options.fresh = true;
    options.seasons = 0;
    options.days = 733; // two seasons, and two days past the 2022 turnover
    options.seed = 7;
    return HeadlessRunner(options).Run();
}

// How often a ticker kind was queued, read from the figures' "kinds" line.
int64_t TickerKindCount(const std::string& kindsLine, int kind)
{
    const size_t list = kindsLine.find("ticker_kinds=");
    if (list == std::string::npos) return 0;
    const std::string entries = kindsLine.substr(list + 13, kindsLine.find(' ', list) - list - 13);
    const std::string key = std::to_string(kind) + ":";
    for (size_t at = 0; at < entries.size();) {
        const size_t end = std::min(entries.find(',', at), entries.size());
        if (entries.compare(at, key.size(), key) == 0) return std::stoll(entries.substr(at + key.size(), end - at - key.size()));
        at = end + 1;
    }
    return 0;
}

// Two seasons of the seed world: every league fixture generated on its league's dates is played,
// play-offs are filled and played, and each turnover leaves every league at its size.
TEST(HeadlessSeasonTest, TwoSeasonsPlayEveryLeagueFixtureAndTurnOverCleanly)
{
    const HeadlessRunner::Figures figures = RunPastTwoTurnovers();
    ASSERT_FALSE(figures.failed) << figures.failure;
    // The league and play-off matches, and every other competition's as the report counts them.
    int otherMatches = 0;
    for (const SeasonReport::Competition& competition : figures.competitionSeasons) otherMatches += competition.matches;
    EXPECT_EQ(figures.fixturesPlayed, 28598 + otherMatches);
    // A chairman's call that sacks the user after February leaves that season's review to the next
    // club, which has not had him long enough.
    if (figures.calls == 0) {
        EXPECT_EQ(figures.contractDecisions, 2) << "each season's review decides the user's contract";
    } else {
        EXPECT_GE(figures.contractDecisions, 1);
    }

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
    // The staff posts hold together through both turnovers.
    EXPECT_EQ(figures.staffFaults, std::vector<std::string>{});
    ASSERT_GE(figures.staffSeasons.size(), 2u);
    for (const SeasonStaff::Season& season : figures.staffSeasons) std::printf("staff %s\n", season.Line().c_str());
    // The world's squads hold together on each 1 May and 7 June: every player in one place, loans
    // booked on both sides, clubs that play with a squad to pick from.
    EXPECT_EQ(figures.squadFaults, std::vector<std::string>{});
    EXPECT_EQ(figures.squadCheckDates, (std::vector<host::Date>{host::Date(2021, 5, 1), host::Date(2021, 6, 7),
                                                               host::Date(2022, 5, 1), host::Date(2022, 6, 7)}));
    ASSERT_EQ(figures.squadSeasons.size(), 2u);
    for (const SeasonSquad::Season& season : figures.squadSeasons) {
        std::printf("%s\n", season.Line().c_str());
        EXPECT_GE(season.minSize, 18) << season.Line();
        EXPECT_GT(season.meanWeeklyWage, 0.0) << season.Line();
    }
    ASSERT_GE(figures.peopleSeasons.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const SeasonPeople::Season& season = figures.peopleSeasons[i];
        EXPECT_EQ(season.season, 2020 + static_cast<int>(i));
        EXPECT_GT(season.injuries, 0) << season.Line();
        EXPECT_GT(season.retirements, 0) << season.Line();
    }
    // The board's targets: at most five, no type twice; the new season sets the second season's.
    ASSERT_EQ(figures.targetSeasons.size(), 2u);
    for (const SeasonTargets::Season& season : figures.targetSeasons) {
        EXPECT_LE(season.set, 5) << season.Line();
        EXPECT_LE(season.met, season.set) << season.Line();
        EXPECT_EQ(season.repeated, 0) << season.Line();
        EXPECT_EQ(season.unknown, 0) << season.Line();
    }
    // A user who changed clubs may have joined after the new season's targets were set.
    if (figures.jobsTaken == 0) {
        EXPECT_GE(figures.targetSeasons[1].set, 1) << figures.targetSeasons[1].Line();
    }
    // The user's mood is taken at each season's end (a value out of range fails the run above).
    ASSERT_EQ(figures.moraleSeasons.size(), 2u);
    for (const SeasonMorale::Season& season : figures.moraleSeasons) {
        EXPECT_GE(season.lowestConfidence, 0.0f) << season.Line();
        EXPECT_LE(season.lowestConfidence, season.highestConfidence) << season.Line();
        EXPECT_LE(season.highestConfidence, 100.0f) << season.Line();
    }
    // Each season: three friendlies for every league club, the super cups of the stored cup
    // winners, every cup round drawn and played with its replays and the final's winner kept,
    // the continental placeholders left for their competitions.
    struct Season {
        int friendlies = 0, superCups = 0, cups = 0, cupFixtures = 0, replays = 0, continental = 0;
        std::set<std::string> superCupIDs;
    };
    std::map<int, Season> seasons;
    for (const SeasonReport::Competition& c : figures.competitionSeasons) {
        Season& season = seasons[c.season];
        const std::string what = std::to_string(c.season) + " " + c.id;
        if (c.id == "F") {
            season.friendlies += c.matches;
            EXPECT_EQ(c.fixtures, c.matches) << what;
        } else if (CompetitionManager::IsWinnersCup(c.id)) {
            season.superCups += c.matches;
            season.superCupIDs.insert(c.id);
            EXPECT_EQ(c.matches, 1) << what;
            EXPECT_FALSE(c.winner.empty()) << what;
        } else if (c.cup) {
            ++season.cups;
            season.cupFixtures += c.fixtures;
            season.replays += c.replays;
            EXPECT_EQ(c.waiting, 0) << what << ": a round was never drawn";
            EXPECT_EQ(c.matches, c.fixtures) << what;
            EXPECT_FALSE(c.winner.empty()) << what;
            EXPECT_TRUE(c.winnerRecorded) << what;
            EXPECT_TRUE(c.winnerStored) << what;
        } else if (c.continental) {
            // Drawn and played stage by stage; the final's winner is holder and newest in history.
            const std::map<std::string, std::pair<int, std::string>> expected = {
                {"UEFA_1", {145, "8/12/96/16/8/4/1"}},
                {"UEFA_2", {205, "144/32/16/8/4/1"}},
                {"COPA_1", {125, "96/16/8/4/1"}}};
            ASSERT_EQ(expected.count(c.id), 1u) << what;
            EXPECT_EQ(c.matches, expected.at(c.id).first) << what;
            EXPECT_EQ(c.matches, c.fixtures) << what;
            EXPECT_EQ(c.waiting, 0) << what;
            EXPECT_EQ(c.stages, expected.at(c.id).second) << what;
            EXPECT_FALSE(c.winner.empty()) << what;
            EXPECT_TRUE(c.winnerRecorded) << what;
            EXPECT_TRUE(c.holder) << what;
            season.continental += c.fixtures;
        } else {
            EXPECT_EQ(c.matches, 0) << what;
            EXPECT_EQ(c.waiting, c.fixtures) << what;
            season.continental += c.fixtures;
        }
    }
    for (int year : {2020, 2021}) {
        const Season& season = seasons[year];
        EXPECT_EQ(season.friendlies, 1145) << year;
        EXPECT_EQ(season.cups, 17) << year;
        EXPECT_EQ(season.cupFixtures, 963 + season.replays) << year;
        EXPECT_EQ(season.continental, 475) << year;
    }
    EXPECT_EQ(seasons[2020].superCupIDs, (std::set<std::string>{"AS", "BS", "ES", "FS", "GS", "IS", "SS"}));
    EXPECT_EQ(seasons[2020].superCups, 7);
    EXPECT_EQ(seasons[2021].superCups, 11);

    // The board opens each season with its targets and budgets; players come round to their
    // coaches' styles.
    for (int kind : {185, 66}) EXPECT_GE(TickerKindCount(figures.kindsLine, kind), 2) << kind << " in " << figures.kindsLine;
    EXPECT_GE(figures.playStyleChanges, 1);

    // On each 1 June the manager names what his squad needs: three positions at least when the
    // user has a club (the analysis tops its list up), none without one.
    const std::regex advice("advice season=(2020|2021) roles=((GK|CB|FB|CDM|CM|WM|CAM|WF|CF)(,(GK|CB|FB|CDM|CM|WM|CAM|WF|CF)){2,})?");
    ASSERT_EQ(figures.adviceLines.size(), 2u);
    for (const std::string& line : figures.adviceLines) EXPECT_TRUE(std::regex_match(line, advice)) << line;
    EXPECT_NE(figures.adviceLines[0].find("season=2020"), std::string::npos);

    // One seed, one result.
    const HeadlessRunner::Figures again = RunPastTwoTurnovers();
    EXPECT_EQ(again.playStyleChanges, figures.playStyleChanges);
    EXPECT_EQ(again.u23Friendlies, figures.u23Friendlies);
    ASSERT_EQ(again.leagueSeasons.size(), figures.leagueSeasons.size());
    for (size_t i = 0; i < figures.leagueSeasons.size(); ++i)
        EXPECT_EQ(again.leagueSeasons[i].Line(), figures.leagueSeasons[i].Line());
    ASSERT_EQ(again.peopleSeasons.size(), figures.peopleSeasons.size());
    for (size_t i = 0; i < figures.peopleSeasons.size(); ++i)
        EXPECT_EQ(again.peopleSeasons[i].Line(), figures.peopleSeasons[i].Line());
    ASSERT_EQ(again.competitionSeasons.size(), figures.competitionSeasons.size());
    for (size_t i = 0; i < figures.competitionSeasons.size(); ++i)
        EXPECT_EQ(again.competitionSeasons[i].Line(), figures.competitionSeasons[i].Line());
    EXPECT_EQ(again.adviceLines, figures.adviceLines);
    EXPECT_EQ(again.warnings, figures.warnings);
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
