#include <gtest/gtest.h>

#include "SimulationWorld.h"
#include "host/core/Random.h"
#include "model/MatchSquad.h"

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

// The quick simulation picks both sides, and after the result each side has had its post-match
// step: starters sharper and counted in the season, a suspended player's ban served.
TEST_F(QuickSim, AStandInResultRunsBothSquadsThroughTheirMatch)
{
    Club& home = AddClub();
    Club& away = AddClub();
    std::vector<Player*> banned;
    for (Club* club : {&home, &away}) {
        AddStaff(*club, StaffType::Manager, 60);
        for (int i = 0; i < 20; ++i) {
            Player& player = AddPlayer(club);
            player._position = i < 2 ? PlayingPosition::GK : i % 2 ? PlayingPosition::CB : PlayingPosition::CM;
            player._overall = player._defending = player._midfielding = 50.0f + static_cast<float>(i);
            player._fitness = 100.0f;
            player._matchSharpness = 50;
        }
        Player& suspended = AddPlayer(club);
        suspended._banDuration = 2;
        banned.push_back(&suspended);
    }
    GameController& controller = CreateController();
    Fixture& fixture = AddFixture(home, away, host::Date(2021, 9, 4));
    fixture._fixtureType = FixtureType::League;
    controller.QuickSimFixture(fixture, false);
    ASSERT_TRUE(fixture._played);
    for (Club* club : {&home, &away}) {
        const auto& eleven = club->_squad._lastStartingEleven;
        ASSERT_EQ(eleven.size(), 11u);
        int sharpness = 0;
        for (Player* player : eleven) {
            EXPECT_GE(player->_matchSharpness, 50);
            sharpness += player->_matchSharpness;
            EXPECT_EQ(player->_seasonStats._matchesPlayed, 1);
        }
        EXPECT_GT(sharpness, 11 * 50) << "the starters are sharper";
    }
    for (Player* player : banned) EXPECT_EQ(player->_banDuration, 1);
}

// The user's winning run is kept between matches. A fixture the draw gives his club after the run
// was read must count once played: a stale run would stay at seven wins.
TEST_F(QuickSim, AFixtureDrawnForTheUsersClubAfterHisRunWasReadCountsOncePlayed)
{
    Club& mine = AddClub();
    Club& other = AddClub();
    Club& third = AddClub();
    SetMyClub(mine);
    GameController& controller = CreateController();
    for (int day = 1; day <= 7; ++day) {
        Fixture& won = AddFixture(mine, other, host::Date(2021, 8, day));
        won._played = true;
        won._homeScore = 1;
    }
    Fixture& drawn = AddFixture(other, third, host::Date(2021, 8, 20));
    ASSERT_EQ(MatchSquad::GetStreakTerm(), -1);

    drawn._homeTeam = &mine;
    drawn._homeTeamID = mine._clubID;
    controller.QuickSimFixture(drawn, true);
    ASSERT_TRUE(drawn._played);
    EXPECT_EQ(MatchSquad::GetStreakTerm(), 0);
}

} // namespace
