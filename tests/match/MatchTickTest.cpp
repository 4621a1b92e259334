/*
 * Checks what one tick of play does with the ball: which action its row calls for, how long a pass
 * the play style chooses, who receives it, and what a challenge or a change of possession leaves
 * behind. Most tests place the ball, push draws in the exact order in which the engine will take
 * them, run one engine step and compare ball, carrier, statistics and flags. That order matters:
 * an added or dropped draw in the engine shifts the later ones onto the wrong decision. Draws of 0
 * and 1e9 stand for the bottom and the top of a range. The last test plays a whole match with a
 * short side.
 */
#include "MatchTestSupport.h"

#include "host/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Cannot be mistaken for a pass length, since a pass along the same row gives 0.
constexpr int Shot = -1;

class MatchTickTest : public MatchFixture {
protected:
    void SetUp() override
    {
        MatchFixture::SetUp();
        Attach();
        // A save or a miss arrives through one event and a goal through the other. Counting both
        // tells Play that the side shot, whatever became of the shot.
        engine->ShotMade_Event.Subscribe([this](Player*, bool, MatchEngine::ShotType, bool) { ++shots; });
        engine->GoalScored_Event.Subscribe([this](Player*, MatchEngine::ShotType) { ++shots; });
    }

    // What an action of the home side plays from a row in the middle of the pitch: the length of
    // its pass (a clean one, to the first team-mate who can take it) or Shot.
    enum class Action { Possession, Penetrate, AttackingLong, AttackingMid, AttackingShort };

    // Runs one action from column 10 of the row and reads the choice back from the ball: the rows
    // it moved are the pass length. The script ends with the call, so draws left over, for
    // instance by a style that takes none, cannot leak into the next case. If the side shoots, the
    // two pass draws go to the shot instead, which is harmless because only the count of shots is
    // read.
    int Play(Action action, PlayStyle style, int row, const std::vector<double>& styleDraws)
    {
        ScriptedRandom random;
        home.squad()._playStyle = style;
        PlaceBall(0, PitchCoord(10, row));
        shots = 0;
        for (double draw : styleDraws) random.Push({draw});
        random.Push({10, 0}); // the target's column, then the pass draw
        switch (action) {
        case Action::Possession: engine->Action_Possession(); break;
        case Action::Penetrate: engine->Action_Penetrate(); break;
        case Action::AttackingLong: engine->Action_AttackingLong(); break;
        case Action::AttackingMid: engine->Action_AttackingMid(); break;
        case Action::AttackingShort: engine->Action_AttackingShort(); break;
        }
        if (shots > 0) return Shot;
        // A lost ball would be given in the other side's frame, and the difference of rows would
        // mean nothing.
        EXPECT_EQ(engine->GetTeamOnBall(), 0);
        return engine->GetBallPos(true).y - row;
    }

    int shots = 0;
};

// The listed rows include both ends of the wider areas, so a border moved by one row shows up. A
// row off the pitch, 29 or -1, logs an error and falls back to Possession.
TEST_F(MatchTickTest, RowsMapToTheirActionAreas)
{
    using Area = MatchEngine::ActionArea;
    const std::vector<std::pair<int, Area>> rows = {
        {0, Area::Defense},         {10, Area::Defense},       {11, Area::Possession},   {17, Area::Possession},
        {18, Area::Penetrate},      {20, Area::Penetrate},     {21, Area::AttackingLong}, {22, Area::AttackingMid},
        {23, Area::CrossLong},      {24, Area::AttackingShort}, {25, Area::CrossShort},   {26, Area::Shooting},
        {28, Area::Shooting},
    };
    for (auto [row, area] : rows) EXPECT_EQ(MatchEngine::GetAreaForZone(row), area) << row;
    host::Log::ResetCounts();
    EXPECT_EQ(MatchEngine::GetAreaForZone(29), Area::Possession);
    EXPECT_EQ(MatchEngine::GetAreaForZone(-1), Area::Possession);
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 2);
}

// The draws sit on both sides of many of the thresholds. Possession style in row 12: a first draw
// of 19 plays the ball along the row (0), while 20 asks for a second draw, where 4 gives a pass of
// 4, 5 one of 3, 54 one of 2 and 55 one of 1. The attacking actions decide with a single draw, and
// its top band is a shot: from row 22 a draw of 79 passes 4 rows and 80 shoots.
TEST_F(MatchTickTest, ActionsChooseTheirPassByPlayStyle)
{
    struct Case {
        const char* name;
        Action action;
        int row;
        PlayStyle style;
        std::vector<double> draws;
        int played;
    };
    const Action possession = Action::Possession;
    const Action penetrate = Action::Penetrate;
    const Action attLong = Action::AttackingLong;
    const Action attMid = Action::AttackingMid;
    const Action attShort = Action::AttackingShort;
    // The value 0 is none of the four styles. The possession and penetrating actions then play
    // along the row without a style draw, and the middle attacking action shoots.
    const PlayStyle P = PlayStyle::Possession, D = PlayStyle::Direct, L = PlayStyle::LongBall,
                    C = PlayStyle::Counter, None = static_cast<PlayStyle>(0);
    const std::vector<Case> cases = {
        {"possession P", possession, 12, P, {19}, 0},
        {"possession P", possession, 12, P, {20, 4}, 4},
        {"possession P", possession, 12, P, {20, 5}, 3},
        {"possession P", possession, 12, P, {20, 54}, 2},
        {"possession P", possession, 12, P, {20, 55}, 1},
        {"possession D", possession, 12, D, {14}, 0},
        {"possession D", possession, 12, D, {15, 9}, 4},
        {"possession D", possession, 12, D, {15, 44}, 3},
        {"possession D", possession, 12, D, {15, 79}, 2},
        {"possession D", possession, 12, D, {15, 80}, 1},
        // One draw only: never 0 or 1.
        {"possession L", possession, 12, L, {0}, 5},
        {"possession L", possession, 12, L, {34}, 5},
        {"possession L", possession, 12, L, {35}, 4},
        {"possession L", possession, 12, L, {80}, 3},
        {"possession L", possession, 12, L, {95}, 2},
        {"possession L", possession, 12, L, {99}, 2},
        {"possession C", possession, 12, C, {9}, 0},
        {"possession C", possession, 12, C, {10, 24}, 4},
        {"possession C", possession, 12, C, {10, 64}, 3},
        {"possession C", possession, 12, C, {10, 89}, 2},
        {"possession C", possession, 12, C, {10, 90}, 1},
        {"possession none", possession, 12, None, {}, 0},
        {"penetrate P", penetrate, 18, P, {19}, 0},
        {"penetrate P", penetrate, 18, P, {20, 24}, 3},
        {"penetrate D", penetrate, 18, D, {19}, 0},
        {"penetrate D", penetrate, 18, D, {20, 45}, 2},
        {"penetrate L", penetrate, 18, L, {9}, 0},
        {"penetrate L", penetrate, 18, L, {10, 34}, 4},
        {"penetrate L", penetrate, 18, L, {10, 79}, 3},
        {"penetrate L", penetrate, 18, L, {10, 94}, 2},
        {"penetrate L", penetrate, 18, L, {10, 95}, 1},
        {"penetrate C", penetrate, 18, C, {19}, 0},
        {"penetrate C", penetrate, 18, C, {20, 89}, 2},
        {"penetrate none", penetrate, 18, None, {}, 0},
        {"long P", attLong, 21, P, {54}, 2},
        {"long P", attLong, 21, P, {89}, 1},
        {"long P", attLong, 21, P, {90}, Shot},
        {"long D", attLong, 21, D, {34}, 2},
        {"long D", attLong, 21, D, {79}, 1},
        {"long D", attLong, 21, D, {80}, Shot},
        {"long L", attLong, 21, L, {29}, 2},
        {"long L", attLong, 21, L, {69}, 1},
        {"long L", attLong, 21, L, {70}, Shot},
        {"long C", attLong, 21, C, {39}, 2},
        {"long C", attLong, 21, C, {79}, 1},
        {"long C", attLong, 21, C, {80}, Shot},
        // A pass of length 4 from row 22 targets row 26.
        {"mid P", attMid, 22, P, {39}, 2},
        {"mid P", attMid, 22, P, {64}, 3},
        {"mid P", attMid, 22, P, {79}, 4},
        {"mid P", attMid, 22, P, {80}, Shot},
        {"mid D", attMid, 22, D, {29}, 2},
        {"mid D", attMid, 22, D, {49}, 3},
        {"mid D", attMid, 22, D, {69}, 4},
        {"mid D", attMid, 22, D, {70}, Shot},
        {"mid L", attMid, 22, L, {24}, 2},
        {"mid L", attMid, 22, L, {44}, 3},
        {"mid L", attMid, 22, L, {59}, 4},
        {"mid L", attMid, 22, L, {60}, Shot},
        {"mid C", attMid, 22, C, {29}, 2},
        {"mid C", attMid, 22, C, {54}, 3},
        {"mid C", attMid, 22, C, {69}, 4},
        {"mid C", attMid, 22, C, {70}, Shot},
        {"mid none", attMid, 22, None, {}, Shot},
        {"short P", attShort, 24, P, {49}, 2},
        {"short P", attShort, 24, P, {79}, 1},
        {"short P", attShort, 24, P, {80}, Shot},
        {"short D", attShort, 24, D, {29}, 2},
        {"short D", attShort, 24, D, {69}, 1},
        {"short D", attShort, 24, D, {70}, Shot},
        {"short L", attShort, 24, L, {24}, 2},
        {"short L", attShort, 24, L, {64}, 1},
        {"short L", attShort, 24, L, {65}, Shot},
        {"short C", attShort, 24, C, {34}, 2},
        {"short C", attShort, 24, C, {69}, 1},
        {"short C", attShort, 24, C, {70}, Shot},
    };
    for (const Case& c : cases) {
        // Rows without a style draw have no first element to read, hence the check for empty.
        SCOPED_TRACE(std::string(c.name) + " " + (c.draws.empty() ? "" : std::to_string(c.draws[0])));
        EXPECT_EQ(Play(c.action, c.style, c.row, c.draws), c.played);
    }
}

// Goes through all hundred values of the single draw: 0 to 34 pass five rows, the others two to
// four. A second draw for the style would take the column's 10 and upset the count.
TEST_F(MatchTickTest, ALongBallSideInRowTwelvePassesFiveInThirtyFiveDrawsOfAHundred)
{
    int fives = 0;
    for (int r = 0; r < 100; ++r) {
        const int played = Play(Action::Possession, PlayStyle::LongBall, 12, {static_cast<double>(r)});
        EXPECT_GE(played, 2);
        fives += played == 5 ? 1 : 0;
    }
    EXPECT_EQ(fives, 35);
}

TEST_F(MatchTickTest, DefencePassesThreeToSixWithTheReducedPenalty)
{
    // The two ends of the range: from row 8 the ball must reach row 11 and row 14. The draw is the
    // length itself, not a percentage looked up in bands.
    for (double length : {3.0, 6.0}) {
        ScriptedRandom random;
        PlaceBall(0, PitchCoord(10, 8));
        random.Push({length, 10, 0});
        engine->Action_Defense();
        EXPECT_EQ(engine->GetBallPos(true).y, 8 + static_cast<int>(length));
    }
}

// One tick plays one pending item, and the kick-off goes first: the free kick set beside it is
// still waiting afterwards. A played kick-off leaves -1 behind, so the next tick can turn to the
// corner.
TEST_F(MatchTickTest, TheTickPlaysWhatIsPendingBeforeOpenPlay)
{
    int corners = -1;
    engine->CornerGiven_Event.Subscribe([&](int team) { corners = team; });
    PlaceBall(0, PitchCoord(10, 12));
    engine->_kickoff = 1;
    engine->_freekickGiven = true;
    engine->MatchUpdate();
    EXPECT_EQ(engine->_kickoff, -1);
    EXPECT_TRUE(engine->_freekickGiven);
    EXPECT_EQ(engine->GetCurrentPlayer(), away.slot(10));

    // Without this the free kick would still be pending next to the corner.
    engine->_freekickGiven = false;
    engine->_cornerGiven = true;
    engine->_activeCounter = 3;
    engine->MatchUpdate();
    // The transition window runs down by one even in a tick that plays a set piece.
    EXPECT_EQ(engine->_activeCounter, 2);
    // The side on the ball takes the corner, and since the kick-off above that is the away side
    // (1).
    EXPECT_EQ(corners, 1);
    EXPECT_FALSE(engine->_cornerGiven);
}

TEST_F(MatchTickTest, OpenPlayActsByTheRowOfTheBall)
{
    ScriptedRandom random;
    // Row 10 is defence: a pass of 3 to 6 (here 4) to row 14.
    PlaceBall(0, PitchCoord(10, 10));
    random.Push({4, 10, 0});
    engine->MatchUpdate();
    EXPECT_EQ(engine->GetBallPos(true).y, 14);
    // Row 11 is possession play: pass 2 to row 13.
    PlaceBall(0, PitchCoord(10, 11));
    // The Possession style takes two draws: 20 is too high for a pass along the row, and 54 gives
    // a length of 2. Then come the column and the receiver.
    random.Push({20, 54, 10, 0});
    engine->MatchUpdate();
    EXPECT_EQ(engine->GetBallPos(true).y, 13);
    // Rows 25 and 26 shoot.
    for (int row : {25, 26}) {
        // The script is used up by now, so the seeded stream decides the outcome. Row 25 belongs
        // to CrossShort and row 26 to Shooting, yet one attempt is expected from either.
        shots = 0;
        PlaceBall(0, PitchCoord(10, row));
        engine->MatchUpdate();
        EXPECT_EQ(shots, 1) << row;
    }
}

// The pass draw over the running sums of the weights: a draw of exactly 0 must not land on a
// slot of weight 0, which is the passer himself or an empty place.
TEST_F(MatchTickTest, ACleanPassNeverGoesToTheCarrierOrAnEmptySlot)
{
    // An emptySlot of -1 leaves the side complete. In the last case slot 1 carries the ball and
    // slot 2 is empty: both weigh 0, the running sum is still 0 after them, and a draw of 0 has to
    // go on to slot 3.
    struct Case {
        int carrierSlot;
        int emptySlot;
        int receiverSlot;
    };
    for (Case c : {Case{1, -1, 2}, Case{5, 1, 2}, Case{1, 2, 3}}) {
        SCOPED_TRACE(c.carrierSlot * 10 + c.emptySlot);
        ScriptedRandom random;
        if (c.emptySlot > 0) home.squad()._activePlayers[c.emptySlot] = nullptr;
        PlaceBall(0, PitchCoord(10, 12), c.carrierSlot);
        Player* passer = engine->GetCurrentPlayer();
        // Column 6 and then the bottom of the pass draw. The length of 2 is an argument here, so
        // no style draw comes before them, and the ball lands at (6, 12 + 2).
        random.Push({6, 0});
        engine->CheckForChallenge(2, false);
        EXPECT_EQ(engine->GetCurrentPlayer(), home.slot(c.receiverSlot));
        EXPECT_EQ(engine->GetLastPlayer(), passer);
        EXPECT_EQ(engine->GetBallPos(true), PitchCoord(6, 14));
        // Puts the emptied player back for the next case. If none was taken out, this writes the
        // keeper into slot 0, where he already stands.
        home.squad()._activePlayers[c.emptySlot > 0 ? c.emptySlot : 0] = home.players[c.emptySlot > 0 ? c.emptySlot : 0].get();
    }
}

// The draw of 0 falls on a team-mate before any defender is reached, so no challenge is counted
// against the away side, and the pass is credited to both the passer and his squad.
TEST_F(MatchTickTest, ACleanPassCountsForThePasserAndHisTeam)
{
    ScriptedRandom random;
    PlaceBall(0, PitchCoord(10, 12), 4);
    Player* passer = home.slot(4);
    random.Push({10, 0});
    engine->CheckForChallenge(3, false);
    EXPECT_EQ(passer->_lastMatchStats._successfulPasses, 1);
    EXPECT_EQ(home.squad()._stats._successfulPasses, 1);
    EXPECT_GT(passer->_matchRating[0], 650);
    EXPECT_EQ(away.squad()._stats._attemptedChallenges, 0);
}

// The pass draw runs over the team-mates first and the defenders after them, so its top makes the
// last defender, away slot 10, the challenger. Two more draws then choose the receiver and settle
// the challenge. All three outcomes count as an attempted challenge, but a foul counts the pass
// neither as played nor as failed, and the ball stays with the home side.
TEST_F(MatchTickTest, AContestedPassEndsThroughWonOrInAFoul)
{
    struct Case {
        const char* name;
        // A negative value marks the foul case: its draw depends on v, which is known only once
        // the ball is placed.
        double challengeDraw;
        int onBall;
        int successfulPasses;
        int failedPasses;
        int wonChallenges;
        bool foul;
    };
    // The challenger's band: the recipient's value v gets through, the next g (aggression) fouls.
    const std::vector<Case> cases = {
        {"through", 0.0, 0, 1, 0, 0, false},
        {"won", 1e9, 1, 0, 1, 1, false},
        {"foul", -1.0, 0, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        home.squad()._stats.Clear();
        away.squad()._stats.Clear();
        home.slot(5)->ClearLastMatchStats();
        // Set again for each case, because the ratings carry over and the lost pass must show as a
        // drop below 650.
        home.slot(5)->_matchRating[0] = 650;
        engine->_freekickGiven = false;
        int fouls = 0;
        const auto token = engine->FoulEvent.Subscribe([&](bool penalty, int, Player* fouler, Player* victim) {
            ++fouls;
            EXPECT_FALSE(penalty);
            EXPECT_EQ(fouler, away.slot(10));
            EXPECT_EQ(victim, home.slot(5));
        });
        // Gives a foul band of 60 x 0.15 = 9 for a pass of two rows, so the draw of v + 1 used
        // below falls well inside it.
        for (int slot = 1; slot <= 10; ++slot) away.slot(slot)->_aggression = 60.0f;
        ScriptedRandom random;
        PlaceBall(0, PitchCoord(10, 12));
        Player* passer = home.slot(5);
        // Slot 1 is the receiver that the draw of 0 picks, valued at the target row 12 + 2 = 14.
        // This comes after PlaceBall because the squad modifier depends on which side is on the
        // ball.
        const float v = home.slot(1)->GetReceiverValue(14, engine->GetSquadModifier(0));
        // Column 10; the top of the draw (the last defender); the first attacker; the challenge; a
        // card draw that gives none.
        random.Push({10, 1e9, 0, c.challengeDraw < 0 ? v + 1.0 : c.challengeDraw, 100});
        engine->CheckForChallenge(2, false);
        EXPECT_EQ(away.squad()._stats._attemptedChallenges, 1);
        EXPECT_EQ(engine->GetTeamOnBall(), c.onBall);
        EXPECT_EQ(home.squad()._stats._successfulPasses, c.successfulPasses);
        EXPECT_EQ(passer->_lastMatchStats._successfulPasses, c.successfulPasses);
        EXPECT_EQ(home.squad()._stats._failedPasses, c.failedPasses);
        EXPECT_EQ(passer->_lastMatchStats._failedPasses, c.failedPasses);
        EXPECT_EQ(away.squad()._stats._successfulChallenges, c.wonChallenges);
        EXPECT_EQ(fouls, c.foul ? 1 : 0);
        EXPECT_EQ(engine->_freekickGiven, c.foul);
        if (c.onBall == 1) {
            EXPECT_EQ(engine->GetCurrentPlayer(), away.slot(10));
            // The target (10,14) in the winners' own frame, and their window.
            EXPECT_EQ(engine->GetBallPos(true), PitchCoord(10, 14));
            // The window for winners who play Possession against a Balanced side.
            EXPECT_EQ(engine->_activeCounter, 4);
            EXPECT_LT(passer->_matchRating[0], 650);
        } else if (!c.foul) {
            EXPECT_EQ(engine->GetCurrentPlayer(), home.slot(1));
        }
        // The handler holds references to this round's fouls and must go before they do; left
        // subscribed, it would also run in later cases.
        engine->FoulEvent.Unsubscribe(token);
    }
}

// The top draw calls for a challenge, but no team-mate has any weight as receiver. The pass is
// given up with one logged error before anything is counted or moved: the carrier keeps the ball
// at (10, 12).
TEST_F(MatchTickTest, AContestWithoutAReceiverChangesNothing)
{
    // The carrier is the only outfield player: nobody can take his pass.
    for (int slot = 1; slot <= 10; ++slot)
        if (slot != 5) home.squad()._activePlayers[slot] = nullptr;
    ScriptedRandom random;
    PlaceBall(0, PitchCoord(10, 12));
    host::Log::ResetCounts();
    random.Push({10, 1e9, 0});
    engine->CheckForChallenge(2, false);
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 1);
    EXPECT_EQ(engine->GetCurrentPlayer(), home.slot(5));
    EXPECT_EQ(engine->GetBallPos(true), PitchCoord(10, 12));
    EXPECT_EQ(away.squad()._stats._attemptedChallenges, 0);
}

// A side without players repeats its faults every tick: each is logged once a match, and again in
// the next match.
TEST_F(MatchTickTest, ATickFaultIsLoggedOnceAMatch)
{
    for (int slot = 1; slot <= 10; ++slot)
        if (slot != 5) home.squad()._activePlayers[slot] = nullptr;
    host::Log::ResetCounts();
    // Each round raises two different faults, a contest without a receiver and a switch to no
    // player. Three rounds make six faults but only two log entries, one of each kind.
    for (int i = 0; i < 3; ++i) {
        ScriptedRandom random;
        PlaceBall(0, PitchCoord(10, 12));
        random.Push({10, 1e9, 0});
        engine->CheckForChallenge(2, false);
        engine->SwitchPossession(nullptr, PitchCoord(9, 9));
    }
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 2);
    EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Error), "Null player selected");

    // Preparing a fixture starts a new match and forgets which faults were logged, so the first of
    // the two calls below logs again and the second stays silent.
    engine->PrepFixture(fixture);
    host::Log::ResetCounts();
    engine->SwitchPossession(nullptr, PitchCoord(9, 9));
    engine->SwitchPossession(nullptr, PitchCoord(9, 9));
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 1);
}

// The challenge draw is read against two bands: below v the pass gets through (0), in the next g
// it is a foul (2), and above that the ball is won (1). Shorter passes raise v, but g does not
// grow with them. With aggression 40, length 0 gives 4v and a g of 6, while length 4 gives half of
// v and a g of 3.
TEST_F(MatchTickTest, ChallengeBandsByPassLengthAndAggression)
{
    Player* recipient = home.slot(1);
    Player* challenger = away.slot(3);
    PlaceBall(0, PitchCoord(10, 12));
    struct Case {
        int passDist;
        float aggression;
        float drawAbove; // the draw as v + this share of the foul band g
        int result;
    };
    const std::vector<Case> cases = {
        {2, 0.0f, -0.01f, 0}, {2, 0.0f, 0.0f, 1},   // no aggression: no foul band at all
        {2, 40.0f, 0.5f, 2},  {2, 40.0f, 1.01f, 1}, // band g = 40 x 0.15 = 6
        {4, 40.0f, 0.99f, 2}, {4, 40.0f, 1.01f, 1}, // long pass: g and v halved
        {0, 40.0f, 0.99f, 2}, {1, 40.0f, -0.01f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passDist * 1000 + static_cast<int>(c.aggression) * 10 + c.result);
        challenger->_aggression = c.aggression;
        const float a = c.passDist <= 0 ? 4.0f : c.passDist == 1 ? 2.0f : c.passDist == 2 ? 1.0f : 0.5f;
        const float v = recipient->GetReceiverValue(14, engine->GetSquadModifier(0)) * a;
        const float g = c.aggression * 0.15f * (a < 1.0f ? a : 1.0f);
        ScriptedRandom random;
        // Without aggression g is 0 and a share of it would always be v itself, so the offset is
        // then added as it stands: v - 0.01 gets through, exactly v is already won.
        random.Push({v + c.drawAbove * (c.aggression > 0 ? g : 1.0f)});
        EXPECT_EQ(engine->ProcessChallenge(challenger, recipient, PitchCoord(4, 14), c.passDist), c.result);
    }
}

// The winners' style sets the window and the losers' mentality moves it. By point, Counter stands
// at 6: attacking losers add 1 to make 7, cautious ones take off 2 to leave 4. Both overloads are
// covered because they differ by style: Direct against Balanced gives 3 by point and 4 by column
// and row.
TEST_F(MatchTickTest, ThePossessionChangeSetsTheTransitionWindow)
{
    struct Case {
        PlayStyle winners;
        Mentality losers;
        bool byPoint;
        int window;
    };
    const std::vector<Case> cases = {
        {PlayStyle::Counter, Mentality::Cautious, true, 4},    {PlayStyle::Counter, Mentality::Attacking, true, 7},
        {PlayStyle::Counter, Mentality::Balanced, false, 6},   {PlayStyle::Possession, Mentality::Balanced, true, 4},
        {PlayStyle::Possession, Mentality::Balanced, false, 4}, {PlayStyle::Direct, Mentality::Balanced, true, 3},
        {PlayStyle::Direct, Mentality::Balanced, false, 4},    {PlayStyle::LongBall, Mentality::Cautious, true, 0},
        {PlayStyle::LongBall, Mentality::Balanced, false, 4},
        // A style outside the table keeps the window as it was; the mentality still moves it.
        {static_cast<PlayStyle>(0), Mentality::Attacking, true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.winners) * 100 + static_cast<int>(c.losers) * 10 + c.byPoint);
        away.squad()._playStyle = c.winners;
        home.squad()._mentality = c.losers;
        PlaceBall(0, PitchCoord(3, 8));
        // A starting value that shows whether the window was set or kept: the style outside the
        // table keeps the 5, and the attacking losers make it 6.
        engine->_activeCounter = 5;
        if (c.byPoint) engine->SwitchPossession(away.slot(2), PitchCoord(3, 8));
        else engine->SwitchPossession(away.slot(2), 3, 8);
        EXPECT_EQ(engine->GetTeamOnBall(), 1);
        EXPECT_EQ(engine->_activeCounter, c.window);
        // The ball won at (3,8) is at (17,20) in the winners' frame.
        EXPECT_EQ(engine->GetBallPos(true), PitchCoord(17, 20));
        EXPECT_EQ(engine->GetCurrentPlayer(), away.slot(2));
        EXPECT_EQ(engine->GetLastPlayer(), home.slot(5));
    }
}

// Only a change of side turns the coordinates round and opens a new window. Within the side the
// point is stored as given, and the window of 2 goes on.
TEST_F(MatchTickTest, APassWithinTheSideKeepsTheWindowAndTheFrame)
{
    PlaceBall(0, PitchCoord(3, 8));
    engine->_activeCounter = 2;
    engine->SwitchPossession(home.slot(7), PitchCoord(5, 12));
    EXPECT_EQ(engine->GetTeamOnBall(), 0);
    EXPECT_EQ(engine->_activeCounter, 2);
    EXPECT_EQ(engine->GetBallPos(true), PitchCoord(5, 12));

    host::Log::ResetCounts();
    // A switch to nobody is refused as a whole: it is logged, and neither the carrier nor the ball
    // moves.
    engine->SwitchPossession(nullptr, PitchCoord(9, 9));
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 1);
    EXPECT_EQ(engine->GetCurrentPlayer(), home.slot(7));
    EXPECT_EQ(engine->GetBallPos(true), PitchCoord(5, 12));
}

// The weights are added up over the outfield slots, with 0 for an empty slot and for the excluded
// player. The flags choose which skills count and can be combined, but the ends of the draw fall
// on the first and the last slot with any weight, whatever the skills are.
TEST_F(MatchTickTest, SelectPlayerDrawsOverOccupiedSlotsButTheExcludedOne)
{
    ScriptedRandom random;
    MatchSquad& squad = home.squad();
    // A draw of 0 skips the excluded player's weight of 0 (the crosser never picks himself).
    random.Push({0});
    EXPECT_EQ(engine->SelectPlayer(&squad, MatchEngine::Finishing, PitchCoord(10, 27), 0.03f, true, home.slot(1)),
              home.slot(2));
    // The top of the draw is the last slot.
    random.Push({1e9});
    EXPECT_EQ(engine->SelectPlayer(&squad, MatchEngine::Defending | MatchEngine::Finishing, PitchCoord(2, 5), 0.04f,
                                   false, nullptr),
              home.slot(10));
    squad._activePlayers[10] = nullptr;
    random.Push({1e9});
    EXPECT_EQ(engine->SelectPlayer(&squad, MatchEngine::Attacking, PitchCoord(10, 20), 0.04f, true, nullptr),
              home.slot(9));
    // Only the keeper is left now. He is never a candidate here, so the answer is null, and
    // callers have to expect that.
    for (int slot = 1; slot <= 9; ++slot) squad._activePlayers[slot] = nullptr;
    random.Push({0});
    EXPECT_EQ(engine->SelectPlayer(&squad, MatchEngine::Attacking, PitchCoord(10, 20), 0.04f, true, nullptr),
              nullptr);
}

// The away side's carrier may be injured and substituted in the pass before his action: the
// player who took his slot plays the ball, never the one on the bench.
TEST_F(MatchTickTest, ACarrierTakenOffHandsTheBallToHisSubstitute)
{
    MatchSquad& squad = away.squad();
    PlaceBall(1, PitchCoord(10, 12), 6);
    Player* off = away.slot(6);
    Player* on = squad._reserves[0];
    // Changes the squad only: the engine's current player still points to the man who went off,
    // and the tick has to notice that before it acts.
    squad.SubstitutePlayer(6, on);
    engine->_lastPlayer = away.slot(2);
    ScriptedRandom random;
    // A Possession pass of two rows from row 12. It must be credited to the substitute, who then
    // becomes the last player, replacing slot 2 set above.
    random.Push({20, 54, 10, 0});
    engine->MatchUpdate();
    EXPECT_EQ(on->_lastMatchStats._successfulPasses, 1);
    EXPECT_EQ(off->_lastMatchStats._successfulPasses, 0);
    EXPECT_EQ(engine->GetLastPlayer(), on);
    EXPECT_NE(engine->GetCurrentPlayer(), off);
}

// The last carrier is the one a goal's assist may go to: once off the pitch he takes no part.
TEST_F(MatchTickTest, ALastCarrierWhoLeftThePitchIsForgotten)
{
    std::vector<Player*> lastAtShot;
    // Reads the last player at the moment of the event, because the rest of the tick may change it
    // through a save, a corner or a loose ball.
    const auto note = [&] { lastAtShot.push_back(engine->GetLastPlayer()); };
    engine->ShotMade_Event.Subscribe([&](Player*, bool, MatchEngine::ShotType, bool) { note(); });
    engine->GoalScored_Event.Subscribe([&](Player*, MatchEngine::ShotType) { note(); });
    for (bool leaves : {false, true}) {
        lastAtShot.clear();
        PlaceBall(0, PitchCoord(10, 27), 9);
        engine->_lastPlayer = home.players[8].get();
        // The first round keeps slot 8 filled to show that a last carrier still on the pitch is
        // kept. The second empties the slot while _lastPlayer still points to him.
        home.squad()._activePlayers[8] = leaves ? nullptr : home.players[8].get();
        engine->MatchUpdate();
        ASSERT_FALSE(lastAtShot.empty());
        EXPECT_EQ(lastAtShot[0], leaves ? nullptr : home.players[8].get()) << leaves;
    }
}

TEST_F(MatchTickTest, ASideShortOfElevenPlaysWithEmptySlots)
{
    // Fills slots 0 to 8 and leaves 9 and 10 empty, so the highest filled slot, which takes the
    // kick-off, is 8.
    MatchSide shortSide(3, 60.0f, 9);
    fixture._awayTeam = &shortSide.club;
    fixture._compID = "F";
    fixture._fixtureType = FixtureType::Friendly;
    engine->PrepFixture(fixture);
    engine->SetSpeed(MatchSpeed::Ultra);
    engine->StartMatch();
    int kickoffs = 0;
    engine->Kickoff_Event.Subscribe([&] {
        // Only the first kick-off is checked, since later ones may belong to the home side.
        if (++kickoffs == 1) {
            EXPECT_EQ(engine->GetCurrentPlayer(), shortSide.slot(8));
        }
    });
    engine->SkipToEnd();
    EXPECT_TRUE(fixture._played);
    // The short side must really have played: its passes show that the empty slots neither stopped
    // the match nor kept it off the ball.
    EXPECT_GT(shortSide.squad()._stats._successfulPasses, 0);
}

} // namespace
