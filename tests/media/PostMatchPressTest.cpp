// The managers' words after the match: the balance of the match, the cup and leg texts, the player
// who may speak instead, the statistics part and the headline of a clear result.
#include "simulation/SimulationWorld.h"

#include "match/MatchTestSupport.h"

#include "competitions/CompetitionManager.h"
#include "host/core/Localisation.h"
#include "media/PMPressConference.h"
#include "messages/MessageCounts.h"
#include "messages/Newspaper.h"
#include "model/NewsPaperHeadline.h"
#include "model/MatchStats.h"
#include "support/WorldBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Checks the words chosen after a match by running PMPressConference on a small world of two
// clubs, with scripted random draws in place of chance. The fixture class builds the clubs,
// managers and our eleven, and its helpers add played matches with matching statistics. Some tests
// call one step directly (points, text key, aggregate, statistics candidates), while the last ones
// run Build and look at the whole statement and the queued headlines. Draws must be pushed before
// the call that uses them, in the order that call takes them.
MatchStats Stats(int goals, int on, int off, float possession = 50.0f)
{
    MatchStats s;
    s._goals = goals;
    s._shotsOnTarget = on;
    s._shotsOffTarget = off;
    s._possession = possession;
    s._successfulPasses = 72;
    s._failedPasses = 28;
    return s;
}

class PostMatchPressTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        DateManager::SetDate(host::Date(2021, 10, 2));
        // Our club has to be added first: the score lines and the speaker's team are compared with
        // the names "Club 1" for us and "Club 2" for the rival.
        club = &AddClub(Country::England, 1, 60);
        rival = &AddClub(Country::England, 1, 60);
        AddLeague({club, rival}, Country::England, 1);
        SetMyClub(*club);
        World::SetMyClub(club);
        manager = &AddStaff(*club, StaffType::Manager, 50);
        manager->_name = "Ada Boss";
        // High enough to keep the unhappy manager's texts, and the extra draw they take, out of
        // the other tests. With a low morale the scripted draws would no longer line up with the
        // choices they are meant for.
        manager->_morale = 80.0f;
        // The rival needs a manager too, because Build is also asked for the other side's
        // statement.
        AddStaff(*rival, StaffType::Manager, 50)._morale = 80.0f;
        for (int i = 0; i < 11; ++i) {
            Player& p = AddPlayer(club);
            // The name carries the index in the starting eleven, so the player at index 9 is "Our
            // 9" and a test can tell who spoke.
            p._playerName = "Our " + std::to_string(i);
            club->_squad._lastStartingEleven.push_back(&p);
        }
        // Headlines are static state and would otherwise carry over from one test to the next.
        Newspaper::ClearNewspaperHeadlines();
    }

    // Our club is at home here, so home is our goals and away is the rival's. Both sides get equal
    // shots, possession and passes, which leaves the goals as the only difference until a test
    // replaces the statistics.
    Fixture& Match(const std::string& compID, FixtureType type, int home, int away, int round = 1)
    {
        Fixture& f = ::AddPlayedFixture(compID, *club, *rival, DateManager::gameDate, home, away, round);
        f._fixtureType = type;
        homeStats = Stats(home, 4, 4);
        awayStats = Stats(away, 4, 4);
        // The fixture is given the addresses of the two members, and tests that assign homeStats
        // or awayStats after this call count on the fixture seeing the new values. A second Match
        // in the same test overwrites the statistics of the first.
        f.SetMatchStats(&homeStats, &awayStats);
        return f;
    }

    // The first leg, a week before, and the second, today, with the home sides swapped.
    Fixture& SecondLeg(const std::string& compID, FixtureType type, int round, int firstHome, int firstAway, int home,
                       int away)
    {
        // The rival is at home in this leg, so firstHome is the rival's goals and firstAway is
        // ours, the reverse of home and away in the second leg.
        Fixture& first = ::AddPlayedFixture(compID, *rival, *club, DateManager::gameDate.AddDays(-7), firstHome,
                                            firstAway, round);
        first._fixtureType = type;
        Fixture& second = Match(compID, type, home, away, round);
        // This link is what makes the match a second leg: the first leg is looked up by this id
        // when the aggregate is needed.
        second._replay = first._gameID;
        return second;
    }

    Club* club = nullptr;
    Club* rival = nullptr;
    Staff* manager = nullptr;
    MatchStats homeStats;
    MatchStats awayStats;
    // Hands out the pushed values in order. A value left unused stays in front of later ones, so
    // the order and number of draws matter to each expectation.
    ScriptedRandom random;
};

TEST_F(PostMatchPressTest, MatchPointsCountGoalsOnlyForTheHomeSide)
{
    const MatchStats home = Stats(3, 8, 4);
    const MatchStats away = Stats(0, 2, 3);
    // Shots, possession and passes are the same pair seen from both ends, so they give 6.2 one way
    // and -6.2 the other. The remaining 6.0 of the home side's 12.2 comes from the 3-0 score.
    EXPECT_FLOAT_EQ(PMPressConference::MatchPoints(home, away, true), 12.2f);
    EXPECT_FLOAT_EQ(PMPressConference::MatchPoints(away, home, false), -6.2f);
}

TEST_F(PostMatchPressTest, TheBandsOfTheMatchPointsPickTheText)
{
    struct Case {
        int points, ours, theirs, b;
        const char* key;
    };
    // The result picks the family of texts and the points only the band within it: 9 points with a
    // 0-1 score still gives a losing text, and -3 points with 2-1 a winning one. The two rows with
    // -3 points differ only in the draw b, 3 or 4, and so get different texts.
    const Case cases[] = {
        {12, 3, 0, 0, "PostMatchWinText37"}, {-6, 0, 3, 4, "PostMatchLoseText82"}, {-3, 2, 1, 3, "PostMatchWinText71"},
        {-3, 2, 1, 4, "PostMatchWinText15"}, {0, 1, 1, 4, "PostMatchDrawText78"},  {-8, 1, 1, 0, "PostMatchDrawText1"},
        {7, 2, 2, 1, "PostMatchDrawText34"}, {-10, 0, 1, 2, "PostMatchLoseText3"}, {9, 0, 1, 4, "PostMatchLoseText40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        random.Push({static_cast<double>(c.b)});
        EXPECT_EQ(PMPressConference::MatchPointsKey(c.points, c.ours, c.theirs, 0, 0, *manager), c.key);
    }
    // The score is level at 1-1, so the penalties, 3-5 and then 5-3, decide between the losing and
    // the winning shoot-out texts.
    random.Push({4});
    EXPECT_EQ(PMPressConference::MatchPointsKey(0, 1, 1, 3, 5, *manager), "PostMatchLosePens2");
    random.Push({1});
    EXPECT_EQ(PMPressConference::MatchPointsKey(0, 1, 1, 5, 3, *manager), "PostMatchWinPens1");
}

TEST_F(PostMatchPressTest, AnUnhappyManagerSpeaksOfItInThirtyOneDrawsOfAHundredEvenAfterAWin)
{
    manager->_morale = 39.0f;
    int unhappy = 0;
    for (int m = 0; m < 100; ++m) {
        // The first value is the chance out of a hundred, the second picks the variant. Running m
        // through 0 to 99 once counts the share exactly instead of sampling it.
        random.Push({static_cast<double>(m), 0});
        const std::string key = PMPressConference::MatchPointsKey(12, 3, 0, 0, 0, *manager);
        // rfind with position 0 can match only at the start, so this tests for the prefix.
        if (key.rfind("PostMatchLoseManUnhappy", 0) == 0) ++unhappy;
    }
    EXPECT_EQ(unhappy, 31);
}

TEST_F(PostMatchPressTest, CupRoundsLegsAndFinalsHaveTheirOwnTexts)
{
    // The cups must be set up before the round count is read, since the final and semi-final rows
    // are placed by that count.
    CompetitionManager::InitialiseCups();
    const int finalRound = CompetitionManager::GetRoundCount("E_1C");
    struct Case {
        const char* name;
        // Each match is built only when its row is run, because all of them share homeStats and
        // awayStats. The lambdas spell out the Fixture& return type, as without it they would
        // return a copy.
        std::function<Fixture&()> make;
        const char* key;
        bool opponent, secondary;
    };
    // The second leg that goes through is 1-1 away and 1-0 at home, 2-1 in all. The one that goes
    // out is 0-0 and 1-1, where the rival's goal is the only away goal. An empty key means that no
    // special text applies.
    const Case cases[] = {
        {"league", [&]() -> Fixture& { return Match("L0", FixtureType::League, 1, 0); }, "", false, true},
        {"first leg", [&]() -> Fixture& { return Match("UEFA_2", FixtureType::Euro, 2, 1, 2); }, "PostMatchWinFirstLeg1", false, true},
        {"second leg through", [&]() -> Fixture& { return SecondLeg("UEFA_2", FixtureType::Euro, 2, 1, 1, 1, 0); },
         "PostMatchSecondLegThrough1", false, false},
        {"second leg out on away goals", [&]() -> Fixture& { return SecondLeg("UEFA_2", FixtureType::Euro, 2, 0, 0, 1, 1); },
         "PostMatchSecondLegOut1", false, false},
        {"euro final won", [&]() -> Fixture& { return Match("UEFA_2", FixtureType::Euro, 2, 0, 6); }, "PostMatchWinEurFinal1", true, true},
        {"champs final won", [&]() -> Fixture& { return Match("UEFA_1", FixtureType::Champs, 2, 0, 7); }, "PostMatchWinCLFinal1", true, false},
        {"champs final lost", [&]() -> Fixture& { return Match("UEFA_1", FixtureType::Champs, 0, 2, 7); }, "PostMatchLossCLFinal1", true, true},
        {"cup final lost", [&]() -> Fixture& { return Match("E_1C", FixtureType::DomCup, 0, 1, finalRound); }, "PostMatchLossCupFinal1", true, true},
        {"semi-final won", [&]() -> Fixture& { return Match("E_1C", FixtureType::DomCup, 3, 1, finalRound - 1); }, "PostMatchWinSemi1", false, false},
        {"semi-final drawn", [&]() -> Fixture& { return Match("E_1C", FixtureType::DomCup, 1, 1, finalRound - 1); }, "", false, true},
        {"a round replayed on a draw", [&]() -> Fixture& { return Match("E_1C", FixtureType::DomCup, 3, 1, 1); }, "", false, true},
        {"play-off final lost", [&]() -> Fixture& { return Match("E_2_P", FixtureType::Playoffs, 0, 1, 2); }, "PostMatchLossPlayOffFinal1", true, false},
        {"play-off second leg, first missing", [&]() -> Fixture& {
             Fixture& f = Match("E_2_P", FixtureType::Playoffs, 0, 1, 1);
             // No fixture has this id, so the first leg can't be found and no aggregate text is
             // given, yet the secondary flag is still cleared.
             f._replay = 9999;
             return f;
         }, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Not every row uses all its draws, so leftovers of the row before must go.
        random.Clear();
        // Every variant drawn is the first.
        random.Push({99, 99, 0});
        // Starts as true so that a row expecting false proves that the call cleared it.
        bool secondary = true;
        const PMPressConference::Key key = PMPressConference::MatchSpecificKey(c.make(), true, secondary);
        EXPECT_EQ(key.term, c.key);
        EXPECT_EQ(key.namesOpponent, c.opponent);
        EXPECT_EQ(secondary, c.secondary);
    }
}

TEST_F(PostMatchPressTest, TheAggregateGoesToTheMoreGoalsThenTheAwayGoals)
{
    // Lost 1-2 away, then at home:
    Fixture& second = SecondLeg("UEFA_2", FixtureType::Euro, 2, 2, 1, 1, 0);
    const Fixture& first = *FixtureManager::GetFixture(second._replay);
    EXPECT_EQ(PMPressConference::AggregateWinner(second, first), club) << "1-0: 2-2, our away goal";
    // The score is changed in place, so the same pair of legs serves for all three aggregates.
    second._homeScore = 2;
    EXPECT_EQ(PMPressConference::AggregateWinner(second, first), club) << "2-0: 3-2";
    second._homeScore = 1;
    second._awayScore = 1;
    EXPECT_EQ(PMPressConference::AggregateWinner(second, first), rival) << "1-1: 2-3";
}

TEST_F(PostMatchPressTest, TheStatisticsRulesFollowTheMatch)
{
    const MatchStats ours = Stats(2, 8, 15, 60.0f);
    const MatchStats theirs = Stats(0, 1, 2, 40.0f);
    Player& best = *club->_squad._lastStartingEleven[3];
    const PMPressConference::StatsCandidates won = PMPressConference::MatchStatsCandidates(ours, theirs, 9.5f, &best, 6.0f, nullptr);
    // The keys hold the rules that fit the match first and the general remarks after them;
    // specific is the count of the first group and so the index where the second begins.
    const std::vector<std::string> specific(won.keys.begin(), won.keys.begin() + static_cast<long>(won.specific));
    EXPECT_EQ(specific, (std::vector<std::string>{"MatchStatsText5", "MatchStatsText14", "MatchStatsText23",
                                                  "MatchStatsTextStarPlayer1", "MatchStatsTextStarPlayer2",
                                                  "MatchStatsTextStarPlayer3", "MatchStatsText79", "MatchStatsText81"}));
    // Ten general remarks follow the eight specific ones here, 18 keys in all.
    EXPECT_EQ(won.keys.size(), won.specific + 10);
    EXPECT_EQ(won.keys.back(), "MatchStatsText49");

    MatchStats still = Stats(0, 3, 6, 0.0f);
    // With no passes made or failed, a pass rate would have zero as its divisor. The rating of -1
    // with a null player below stands for no star player, and no star text is expected.
    still._successfulPasses = 0;
    still._failedPasses = 0;
    const MatchStats none = Stats(0, 3, 6, 0.0f);
    const PMPressConference::StatsCandidates drawn = PMPressConference::MatchStatsCandidates(still, none, -1.0f, nullptr, -1.0f, nullptr);
    EXPECT_EQ(std::vector<std::string>(drawn.keys.begin(), drawn.keys.begin() + static_cast<long>(drawn.specific)),
              (std::vector<std::string>{"MatchStatsText10", "MatchStatsText60", "MatchStatsText62"}))
        << "no possession at all adds no possession rule";
}

TEST_F(PostMatchPressTest, AGeneralRemarkStandsOnlyOnTheThirdDraw)
{
    const MatchStats ours = Stats(1, 3, 6, 50.0f);
    const MatchStats theirs = Stats(1, 3, 6, 50.0f);
    const auto candidates = PMPressConference::MatchStatsCandidates(ours, theirs, -1.0f, nullptr, -1.0f, nullptr);
    // The draws below are indexes into the keys, and they mean what they should only if index 0 is
    // the single specific one. Hence an assertion that stops the test.
    ASSERT_EQ(candidates.specific, 1u);
    // Indexes 5 and 6 are general remarks and are drawn again; the third draw is taken whatever it
    // is, here the specific key 0 and below the general key 7.
    random.Push({5, 6, 0});
    EXPECT_EQ(PMPressConference::GetMatchStatsText(ours, theirs, -1.0f, nullptr, -1.0f, nullptr),
              host::Localisation::Get(candidates.keys[0]));
    random.Push({5, 6, 7});
    EXPECT_EQ(PMPressConference::GetMatchStatsText(ours, theirs, -1.0f, nullptr, -1.0f, nullptr),
              host::Localisation::Get(candidates.keys[7]));
}

TEST_F(PostMatchPressTest, AClearHomeWinQueuesAHeadlineTheOpponentsWordsDoNot)
{
    Fixture& f = Match("L0", FixtureType::League, 3, 0);
    // These are the figures worth 12.2 points to the home side, so a draw of 0 leads to the same
    // text as the row with 12 points in the table of bands.
    homeStats = Stats(3, 8, 4);
    awayStats = Stats(0, 2, 3);
    club->_squad._lastStartingEleven[5]->_matchRating[0] = 900;
    MessageCounts::Reset();
    // The opponent's statement comes first, while the headline count is still zero; after the home
    // statement the count could no longer show that this one queued nothing. Its draws are not
    // scripted, so only the presence of text is checked.
    const PMPressConference::Statement away = PMPressConference::Build(f, false);
    EXPECT_EQ(MessageCounts::headlinesQueued, 0);
    EXPECT_FALSE(away.part1.empty());
    EXPECT_FALSE(away.part2.empty());
    // Not the player's text (a draw above 9), then the points text.
    random.Push({50, 0});
    const PMPressConference::Statement home = PMPressConference::Build(f, true);
    EXPECT_EQ(home.speaker, "Ada Boss");
    EXPECT_EQ(home.score, "Club 1 3 - Club 2 0");
    EXPECT_EQ(home.part1, host::Localisation::Get("PostMatchWinText37"));
    EXPECT_FALSE(home.part2.empty());
    // Comparing the whole map also proves that no other kind of headline was queued.
    EXPECT_EQ(MessageCounts::headlineKinds, (MessageCounts::Kinds{{static_cast<int32_t>(NewsPaperHeadline::NewsHeadlineScoreWin), 1}}));
}

TEST_F(PostMatchPressTest, AShootOutHasNoSecondPartAndNoHeadline)
{
    MessageCounts::Reset();
    // As the engine stores it: the shoot-out's goals count in the score.
    Fixture& f = Match("L0", FixtureType::League, 6, 5);
    f._homePenalties = 5;
    f._awayPenalties = 4;
    // The goals without the shoot-out: 6 less 5 penalties and 5 less 4 leave 1-1, which is the
    // score the statement shows, with the penalties in brackets.
    homeStats = Stats(1, 12, 4);
    awayStats = Stats(1, 4, 4);
    random.Push({50, 0, 0});
    const PMPressConference::Statement home = PMPressConference::Build(f, true);
    EXPECT_EQ(home.score, "Club 1 1 (5) - Club 2 1 (4)");
    EXPECT_EQ(home.part1, host::Localisation::Get("PostMatchWinPens1"));
    EXPECT_TRUE(home.part2.empty());
    EXPECT_EQ(MessageCounts::headlinesQueued, 0);
}

TEST_F(PostMatchPressTest, TheTwoGoalScorerMaySpeakForTheWinners)
{
    Fixture& f = Match("L0", FixtureType::League, 2, 0);
    Player& scorer = *club->_squad._lastStartingEleven[9];
    scorer._lastMatchStats._goals = 2;
    scorer._avatarID = 77;
    // The player's text (9 or less), the scorer's texts (above 39), the first variant.
    random.Push({9, 40, 0});
    const PMPressConference::Statement home = PMPressConference::Build(f, true);
    EXPECT_EQ(home.speaker, "Our 9");
    // A player is introduced by his club's name, and his avatar number becomes the seed of the
    // picture.
    EXPECT_EQ(home.roleOrTeam, "Club 1");
    EXPECT_EQ(home.avatarSeed, 77);
    EXPECT_EQ(home.player, &scorer);
    EXPECT_TRUE(home.part2.empty());
}

TEST_F(PostMatchPressTest, AFixtureWithoutStatisticsGivesNoStatement)
{
    Fixture& f = Match("L0", FixtureType::League, 2, 0);
    // The score of 2-0 is still on the fixture, so it is the null statistics alone that leave both
    // parts empty.
    f.SetMatchStats(nullptr, nullptr);
    const PMPressConference::Statement home = PMPressConference::Build(f, true);
    EXPECT_TRUE(home.part1.empty());
    EXPECT_TRUE(home.part2.empty());
}

} // namespace
