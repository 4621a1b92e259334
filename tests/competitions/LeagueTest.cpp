/*
 * Exercises one League on its own: how the table is sorted, how a result changes both clubs' rows,
 * how the open matches run down to the end of the season, and what happens to the champion. Twelve
 * clubs with one-letter names let a whole table be compared as a string. Most tests pass results
 * straight to ReportMatchResult; only the count of open matches reads the fixture store. The last
 * result of a season also writes the winner into the user's history and may queue a headline.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CompetitionsTestWorld.h"
#include "host/core/Log.h"

namespace {

// A Scottish top flight of 12 clubs named A..L, built alone.
class LeagueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (char name = 'A'; name < 'A' + 12; ++name)
            clubs.push_back(&world.AddClub(Country::Scotland, 1, std::string(1, name)));
        league = std::make_unique<League>("SC1", "Scottish Prem", "SPrem", Country::Scotland, 1, 12, 2, 0, "",
                                          League::PlayoffType::None, false, false);
    }

    // Makes a played fixture that is not put in the store, so it affects the league only when it
    // is reported.
    Fixture Result(Club& home, Club& away, int homeGoals, int awayGoals)
    {
        Fixture fixture;
        fixture._compID = "SC1";
        fixture._played = true;
        fixture._homeTeam = &home;
        fixture._awayTeam = &away;
        fixture._homeScore = static_cast<uint8_t>(homeGoals);
        fixture._awayScore = static_cast<uint8_t>(awayGoals);
        return fixture;
    }

    // Joins the names in table order; with one letter per club, a letter's place in the string is
    // the club's rank.
    std::string Order() const
    {
        std::string order;
        for (const Club* club : league->GetLeagueTable())
            order += club->_clubName;
        return order;
    }

    CompetitionsTestWorld world;
    std::vector<Club*> clubs;
    std::unique_ptr<League> league;
};

struct RowCase {
    const char* name;
    int points;
    int goalDiff;
    int goalsFor;
};

TEST_F(LeagueTest, TableOrdersByPointsGoalDifferenceGoalsThenName)
{
    // Each row: a club's (points, goal difference, goals for); the rest of the league stays at 0
    // and below with a negative difference.
    const RowCase rows[] = {
        {"K", 9, 1, 5}, {"B", 9, 3, 4}, {"C", 9, 3, 6}, {"D", 9, 3, 6}, {"A", 7, 5, 9}, {"L", 0, -2, 0},
    };
    for (Club* club : clubs) {
        // Clubs without a row get -5, so L, with no points and -2, still ranks above them and its
        // place does not depend on its name.
        club->_leagueInfo.goalDiff = -5;
        for (const RowCase& row : rows) {
            if (club->_clubName == row.name) {
                club->_leagueInfo.points = row.points;
                club->_leagueInfo.goalDiff = row.goalDiff;
                club->_leagueInfo.goalsFor = row.goalsFor;
            }
        }
    }
    league->SetClubRanks();
    // K, B, C and D all have 9 points. K drops behind on a goal difference of 1, B on 4 goals
    // against 6, and C precedes D by name. A's difference of 5 does not make up for having only 7
    // points.
    EXPECT_EQ(Order().substr(0, 6), "CDBKAL");
    for (size_t i = 0; i < league->_teams.size(); ++i)
        EXPECT_EQ(league->_teams[i]->_leagueRank, static_cast<int>(i + 1));

    // Equal in all four keys (same row, same name): the order they already had stands.
    Club* g = clubs[6];
    Club* h = clubs[7];
    g->_clubName = h->_clubName = "G";
    auto& teams = league->_teams;
    // Swapping the two first makes their order differ from the one they were created in, so the
    // check below passes only if the sort is stable.
    std::iter_swap(std::find(teams.begin(), teams.end(), g), std::find(teams.begin(), teams.end(), h));
    league->Sort();
    EXPECT_LT(std::find(teams.begin(), teams.end(), h), std::find(teams.begin(), teams.end(), g));
}

TEST_F(LeagueTest, ResultsUpdateBothRowsAndTheRanks)
{
    Fixture win = Result(*clubs[5], *clubs[0], 3, 1);
    league->ReportMatchResult(win);
    Fixture draw = Result(*clubs[1], *clubs[2], 2, 2);
    league->ReportMatchResult(draw);

    const LeagueInfo& winner = clubs[5]->_leagueInfo;
    // The fields are played, won, drawn, lost, goals for, goals against, difference and points: a
    // 3-1 win gives 1, 1, 0, 0, 3, 1, 2, 3, and the loser's row mirrors it.
    EXPECT_EQ(winner, (LeagueInfo{1, 1, 0, 0, 3, 1, 2, 3}));
    EXPECT_EQ(clubs[0]->_leagueInfo, (LeagueInfo{1, 0, 0, 1, 1, 3, -2, 0}));
    EXPECT_EQ(clubs[1]->_leagueInfo.points, 1);
    EXPECT_EQ(clubs[5]->_leagueRank, 1);
    // F leads with 3 points, and B and C follow with 1 each. The clubs that have not played are
    // level at 0 and go by name, and A comes last with a difference of -2.
    EXPECT_EQ(Order(), "FBCDEGHIJKLA");
    // Twelve clubs with 11 opponents each make 132 home-and-away matches, and playing that twice
    // gives 264.
    EXPECT_EQ(league->matchesRemaining, 264 - 2);
}

TEST_F(LeagueTest, SeasonEndsAtZeroAndAStrayResultIsIgnored)
{
    league->matchesRemaining = 1;
    Fixture last = Result(*clubs[0], *clubs[1], 1, 0);
    league->ReportMatchResult(last);
    EXPECT_TRUE(league->AllPlayed());

    host::Log::ResetCounts();
    Fixture stray = Result(*clubs[2], *clubs[3], 4, 0);
    league->ReportMatchResult(stray);
    // The count must stop at 0 instead of going to -1, and the extra result must leave the rows
    // alone; the warning is its only trace.
    EXPECT_EQ(league->matchesRemaining, 0);
    EXPECT_TRUE(league->AllPlayed());
    EXPECT_EQ(clubs[2]->_leagueInfo.played, 0);
    EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), 1);
}

TEST_F(LeagueTest, OpenMatchesCountFromTheStoreUnlessANewSeason)
{
    for (int i = 0; i < 5; ++i) {
        auto fixture = std::make_unique<Fixture>();
        // Fixtures 0 and 1 are played, 2 and 3 are open, and 4 is open but belongs to the
        // play-offs under another id. That leaves two open league matches.
        fixture->_compID = i == 4 ? "SC1_P" : "SC1";
        fixture->_played = i < 2;
        FixtureManager::AddFixture(std::move(fixture), false);
    }
    league->PopulateLeague(false);
    EXPECT_EQ(league->matchesRemaining, 2);
    // For a new season the store is ignored and the full 264 are set, whatever fixtures it still
    // holds.
    league->PopulateLeague(true);
    EXPECT_EQ(league->matchesRemaining, 264);
}

TEST_F(LeagueTest, RepopulatingClearsRowsAndFollowsTiers)
{
    Fixture win = Result(*clubs[0], *clubs[1], 1, 0);
    league->ReportMatchResult(win);
    // One club leaves by its tier and one joins, so the size stays at 12 - 1 + 1 = 12. The leaving
    // club's row must be cleared as well, although it is no longer in the table.
    clubs[0]->_tier = 2;
    Club& promoted = world.AddClub(Country::Scotland, 1, "M");
    league->PopulateLeague(true);
    EXPECT_EQ(clubs[0]->_leagueInfo.played, 0);
    EXPECT_EQ(clubs[1]->_leagueInfo.played, 0);
    EXPECT_EQ(league->GetTeamCount(), 12);
    EXPECT_EQ(promoted._currentLeague, league.get());
    // Adding a club that is already in the league must change nothing; a second entry would give
    // it two places in the table.
    league->AddClub(&promoted);
    EXPECT_EQ(league->GetTeamCount(), 12);
}

TEST_F(LeagueTest, AverageRatingTruncates)
{
    for (size_t i = 0; i < clubs.size(); ++i)
        clubs[i]->_clubRating = i == 0 ? 61 : 60;
    // The ratings add up to 61 + 11 * 60 = 721, and 721 / 12 = 60.08 becomes 60. Eleven more
    // points make 732, which is exactly 61 per club.
    EXPECT_EQ(league->GetAverageSquadRating(), 60);
    clubs[1]->_clubRating = 71;
    EXPECT_EQ(league->GetAverageSquadRating(), 61);
}

} // namespace

#include "model/ScreenRequests.h"
#include "support/WorldBuilder.h"

namespace {

struct ChampionCase {
    const char* what;
    Country preferred;
    bool userIsChampion;
    bool headline;
};

TEST_F(LeagueTest, ChampionIsRecordedAndMadeNewsOnlyAtHomeAndNotForTheUser)
{
    const ChampionCase cases[] = {
        {"preferred country, another club wins", Country::Scotland, false, true},
        {"preferred country, the user's club wins", Country::Scotland, true, false},
        {"another country", Country::England, false, false},
    };
    for (const ChampionCase& c : cases) {
        SCOPED_TRACE(c.what);
        Newspaper::ClearNewspaperHeadlines();
        // Starts each case with an empty history, since the check below expects the champion to be
        // the list's only entry.
        world.user.competitionHistoryManager.InitialiseLeagueWinners(38);
        world.user._prefCountry = c.preferred;
        world.SetMyClub(c.userIsChampion ? clubs[4] : clubs[0]);
        // The previous case left points in these rows; clearing them makes the one result below
        // decide the table by itself.
        for (Club* club : clubs)
            club->ClearLeagueInfo();

        // Reopens the season for a single match. The previous case ended at 0, where a result
        // would be ignored and no champion named.
        league->matchesRemaining = 1;
        Fixture last = Result(*clubs[4], *clubs[0], 2, 0);
        league->ReportMatchResult(last);
        ScreenRequests::SetServer(nullptr);

        const std::vector<PendingHeadline> queued = PendingHeadlineRecords();
        // The assertion also protects the access to queued[0], which would be out of range on an
        // empty queue.
        ASSERT_EQ(queued.size(), c.headline ? 1u : 0u);
        if (c.headline) {
            EXPECT_EQ(queued[0].headline, 18);
            EXPECT_EQ(queued[0].intparam1, clubs[4]->_clubID);
            EXPECT_EQ(queued[0].stringParam, "SC1");
            EXPECT_EQ(queued[0].delay, 1);
        }
        // The history is checked in all three cases, because a title without a headline must still
        // be recorded.
        EXPECT_EQ(*world.user.competitionHistoryManager.GetLeagueWinners("SC1"),
                  std::vector<int32_t>{clubs[4]->_clubID});
        EXPECT_TRUE(world.user.competitionHistoryManager.LeagueWonThisSeason("SC1"));
    }
}

} // namespace
