/*
 * Drives the match engine's clock and period changes by hand and checks the state they leave. The
 * fixture puts two sides on an engine without preparing a match and records half ends, match ends
 * and shoot-outs through subscriptions. A test then sets the engine's fields, calls one step such
 * as HalfTime, MatchFrame or KickOff, and compares clock, events and fixture. A tick is 6 seconds
 * of match time, so 450 ticks make a half of 45 minutes. Table rows share one engine, so each sets
 * again the fields it depends on.
 */
#include "MatchTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MatchStatesTest : public MatchFixture {
protected:
    void SetUp() override
    {
        // Creates the engine that Attach and the subscriptions need, so it has to run first.
        MatchFixture::SetUp();
        Attach();
        engine->EndOfHalf_Event.Subscribe([this](int half) { halves.push_back(half); });
        engine->MatchEnded_Event.Subscribe([this] { ++ended; });
        engine->PenaltyShootout_Event.Subscribe([this] { ++shootouts; });
    }

    std::vector<int> halves;
    int ended = 0;
    int shootouts = 0;
};

// HalfTime closes the period held in the state: 1 and 2 are the halves, 3 and 4 extra time. After
// 2 and 4 the league's answer decides whether play goes on, not the score: at 2:1 with sendOn,
// state 2 still leads into extra time and raises MatchDur from 900 to 1200. Without it the match
// ends, yet the state moves on to 3 all the same.
TEST_F(MatchStatesTest, EachPeriodEndMovesTheClockAndTheStateOn)
{
    struct Case {
        int state;
        bool sendOn;
        int ticks;
        int halfTime;
        int kickoff;
        std::vector<int> halves;
        int ended;
        int nextState;
        int matchDur;
    };
    const std::vector<Case> cases = {
        {1, false, 450, 900, 1, {1}, 0, 2, 900},
        {2, true, 900, 1050, 0, {2}, 0, 3, 1200},
        {2, false, 900, 1050, -1, {}, 1, 3, 900},
        {3, true, 1050, 1200, 1, {3}, 0, 4, 900},
        {4, true, 1200, 450, -1, {4}, 0, 1, 900},
        {4, false, 1200, 450, -1, {}, 1, 5, 900},
        {5, false, 0, 0, -1, {}, 0, 6, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state * 10 + c.sendOn);
        engine->MatchDur = 900;
        engine->_matchTicks = 0;
        engine->_halfTime = 0;
        // -1 means that no kick-off is pending; rows after which nobody kicks off expect it to
        // stay.
        engine->_kickoff = -1;
        engine->_isShootOut = false;
        engine->_hGoals = 2;
        engine->_aGoals = 1;
        fixture._played = false;
        league->sendOn = c.sendOn;
        halves.clear();
        ended = 0;
        engine->SetState(c.state);
        engine->HalfTime();
        EXPECT_EQ(engine->GetMatchTicks(), c.ticks);
        EXPECT_EQ(engine->_halfTime, c.halfTime);
        EXPECT_EQ(engine->_kickoff, c.kickoff);
        EXPECT_EQ(halves, c.halves);
        EXPECT_EQ(ended, c.ended);
        EXPECT_EQ(fixture._played, c.ended == 1);
        EXPECT_EQ(engine->GetCurrentHalf(), c.nextState);
        EXPECT_EQ(engine->MatchDur, c.matchDur);
        if (c.state == 2 || c.state == 4) {
            EXPECT_EQ(fixture._homeScore, 2);
            EXPECT_EQ(fixture._awayScore, 1);
        }
    }
}

// The shoot-out runs in state 1 again, so _isShootOut is what tells it from a first half.
TEST_F(MatchStatesTest, ExtraTimeThatEndsLevelStartsAShootOutWithTheAwaySide)
{
    league->sendOn = true;
    engine->SetState(4);
    engine->HalfTime();
    EXPECT_EQ(shootouts, 1);
    EXPECT_TRUE(engine->_isShootOut);
    EXPECT_EQ(engine->GetTeamOnBall(), 1);
    EXPECT_EQ(engine->GetCurrentHalf(), 1);
}

// The added time drawn when a period's clock reaches its end: n by the period and its fouls, then
// 8 ticks for each step of a draw from 1 to n - 1.
TEST_F(MatchStatesTest, AddedTimeFollowsThePeriodAndItsFouls)
{
    struct Case {
        int state;
        int fouls;
        int halfTime;
        double draw;
        int added;
    };
    const std::vector<Case> cases = {
        {1, 0, 450, 2, 16},   // n 3: 8 or 16
        {1, 0, 450, 9, 16},   // a draw beyond the top is the top
        {1, 10, 450, 3, 24},  // n 4: up to 24
        {2, 12, 900, 4, 32},  // n 5
        {3, 7, 1050, 1, 8},   // n 2: always 8
        {3, 16, 1050, 3, 24}, // n 4
        {4, 9, 1200, 1, 8},   // n 2
        {4, 20, 1200, 3, 24}, // n 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state * 100 + c.fouls);
        ScriptedRandom random;
        engine->SetState(c.state);
        engine->_inInjuryTime = false;
        engine->_foulsInHalf = c.fouls;
        engine->_halfTime = c.halfTime;
        engine->_matchTicks = static_cast<int16_t>(c.halfTime - 1);
        engine->_kickoff = 0; // the tick body only kicks off
        PlaceBall(0, PitchCoord(10, 5));
        // The kick-off takes no draw, so the scripted value is left for the added time. First row:
        // n is 3, the draw of 2 gives 2 x 8 = 16 ticks, and the period now ends at 466.
        random.Push({c.draw});
        engine->MatchFrame();
        EXPECT_TRUE(engine->_inInjuryTime);
        EXPECT_EQ(engine->_injuryTimeAmount, c.added);
        EXPECT_EQ(engine->_halfTime, c.halfTime + c.added);
    }
}

TEST_F(MatchStatesTest, TheEndOfAddedTimeEndsThePeriodAndClearsItsFouls)
{
    engine->SetState(1);
    engine->_inInjuryTime = true;
    engine->_foulsInHalf = 4;
    // 450 plus 16 added ticks. One frame from 465 reaches it, and the clock goes back to 450 so
    // that the second half starts at 45:00 however much was added.
    engine->_halfTime = 466;
    engine->_matchTicks = 465;
    engine->_kickoff = 0;
    engine->MatchFrame();
    EXPECT_FALSE(engine->_inInjuryTime);
    EXPECT_EQ(engine->_foulsInHalf, 0);
    EXPECT_EQ(halves, std::vector<int>{1});
    EXPECT_EQ(engine->GetMatchTicks(), 450);
}

TEST_F(MatchStatesTest, ARegularTickCountsPossessionAndRaisesItsEvents)
{
    int updates = 0;
    std::vector<int> quiet;
    engine->MatchUpdated_Event.Subscribe([&] { ++updates; });
    engine->QuietCommentaryEvent.Subscribe([&](MatchSquad* h, MatchSquad* a, int ticks) {
        EXPECT_EQ(h, &home.squad());
        EXPECT_EQ(a, &away.squad());
        quiet.push_back(ticks);
    });
    engine->_timeSinceLastUpdate = 3.0f;
    // Kick-offs leave the ball at row 14, in the quiet middle of the pitch.
    engine->_kickoff = 1;
    // Possession is counted before the tick plays its kick-off: this frame still credits the home
    // side, although the kick-off gives the ball to the away side, which the second frame credits.
    engine->MatchFrame();
    EXPECT_EQ(home.squad()._stats._possession, 1.0f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(quiet, std::vector<int>{1});
    EXPECT_EQ(engine->GetMatchTicks(), 1);
    EXPECT_EQ(engine->_timeSinceLastUpdate, 0.0f);
    engine->_kickoff = 1;
    engine->MatchFrame();
    EXPECT_EQ(away.squad()._stats._possession, 1.0f);
}

// During added time the seconds stop at the period's end while the texts run on. Tick 472 is 22
// ticks or 132 seconds past 450, in the third added minute, hence +3. The full text shows 472 x 6
// = 2832 seconds as 47:12, and the 24 ticks added (144 seconds) as whole minutes, +2.
TEST_F(MatchStatesTest, TheMatchClockAndItsTexts)
{
    struct Case {
        int ticks;
        bool added;
        int injuryAmount;
        int seconds;
        std::string abbr;
        std::string full;
    };
    const std::vector<Case> cases = {
        {0, false, 0, 0, "1\"", "0:00"},
        {5, false, 0, 30, "1\"", "0:30"},
        {10, false, 0, 60, "2\"", "1:00"},
        {449, false, 0, 2694, "45\"", "44:54"},
        {472, true, 24, 2700, "45\"+3", "47:12(+2)"},
        {450, true, 8, 2700, "45\"+1", "45:00(+0)"},
        {895, false, 0, 5370, "90\"", "89:30"},
        {905, true, 16, 5400, "90\"+1", "90:30(+1)"},
        {1060, true, 8, 6300, "105\"+2", "106:00(+0)"},
        {1215, true, 16, 7200, "120\"+2", "121:30(+1)"},
        // A match whose first-half clock has not reached 450 keeps counting.
        {300, true, 8, 1800, "", "30:00(+0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        engine->_matchTicks = static_cast<int16_t>(c.ticks);
        engine->_inInjuryTime = c.added;
        engine->_injuryTimeAmount = c.injuryAmount;
        EXPECT_EQ(engine->GetMatchTime(), c.seconds);
        EXPECT_EQ(engine->GetMatchTimeString(true), c.abbr);
        EXPECT_EQ(engine->GetMatchTimeString(false), c.full);
    }
}

// Ten ticks make a minute and the rest is cut off: (1200 - 916) / 10 = 28.4 gives 28. Tick 916
// lies past a MatchDur of 900, as in added time, and gives 0.
TEST_F(MatchStatesTest, RemainingMinutesNeverFallBelowZero)
{
    engine->_matchTicks = 0;
    EXPECT_EQ(engine->GetRemainingMatchDurationInMinutes(), 90);
    engine->_matchTicks = 895;
    EXPECT_EQ(engine->GetRemainingMatchDurationInMinutes(), 0);
    engine->_matchTicks = 916;
    EXPECT_EQ(engine->GetRemainingMatchDurationInMinutes(), 0);
    engine->MatchDur = 1200;
    EXPECT_EQ(engine->GetRemainingMatchDurationInMinutes(), 28);
}

// Each side has its own frame, with the rows rising towards the opponents' goal. An away point is
// turned round for the home frame: (20 - 3, 28 - 20) = (17, 8).
TEST_F(MatchStatesTest, TheBallInTheHomeFrame)
{
    PlaceBall(1, PitchCoord(3, 20));
    EXPECT_EQ(engine->GetBallPos(true), PitchCoord(3, 20));
    EXPECT_EQ(engine->GetBallPos(false), PitchCoord(17, 8));
    EXPECT_EQ(engine->OOPIndex(), 0);
    PlaceBall(0, PitchCoord(3, 20));
    EXPECT_EQ(engine->GetBallPos(false), PitchCoord(3, 20));
    EXPECT_EQ(engine->OOPIndex(), 1);
}

// Factors on the staff modifier: 1.025 for the home side on its own ground, 0.95 for the side off
// the ball while _activeCounter runs, 0.9 with nine outfield players.
TEST_F(MatchStatesTest, TheSquadModifierCountsPlayersTheWindowAndHomeGround)
{
    const float homeStaff = home.squad().GetStaffMod();
    const float awayStaff = away.squad().GetStaffMod();
    PlaceBall(0, PitchCoord(10, 14));
    EXPECT_FLOAT_EQ(engine->GetSquadModifier(0), homeStaff * 1.025f);
    EXPECT_FLOAT_EQ(engine->GetSquadModifier(1), awayStaff);
    // The side without the ball during the transition window.
    engine->_activeCounter = 3;
    EXPECT_FLOAT_EQ(engine->GetSquadModifier(1), awayStaff * 0.95f);
    EXPECT_FLOAT_EQ(engine->GetSquadModifier(0), homeStaff * 1.025f);
    // A neutral ground, and a side down to nine outfield players.
    engine->_activeCounter = 0;
    engine->_isNeutral = true;
    home.squad()._activePlayers[10] = nullptr;
    EXPECT_FLOAT_EQ(engine->GetSquadModifier(0), homeStaff * 0.9f);
}

// The leading side gets 2.2 for each goal of its lead, from three goals up: 3:0 gives 3 x 2.2 =
// 6.6, 1:5 gives the away side 4 x 2.2 = 8.8.
TEST_F(MatchStatesTest, CatchUpWeighsOnlyALeadOfThreeOrMore)
{
    struct Case {
        int home;
        int away;
        float homeMod;
        float awayMod;
    };
    for (Case c : {Case{0, 0, 0, 0}, Case{2, 0, 0, 0}, Case{3, 0, 6.6f, 0}, Case{1, 5, 0, 8.8f}}) {
        engine->_hGoals = static_cast<uint8_t>(c.home);
        engine->_aGoals = static_cast<uint8_t>(c.away);
        EXPECT_FLOAT_EQ(engine->CatchupMod(0), c.homeMod);
        EXPECT_FLOAT_EQ(engine->CatchupMod(1), c.awayMod);
    }
}

TEST_F(MatchStatesTest, KickOffGoesToTheHighestFilledSlot)
{
    away.squad()._activePlayers[10] = nullptr;
    int kickoffs = 0;
    engine->Kickoff_Event.Subscribe([&] { ++kickoffs; });
    PlaceBall(0, PitchCoord(4, 20));
    engine->KickOff(1);
    EXPECT_EQ(kickoffs, 1);
    EXPECT_EQ(engine->GetCurrentPlayer(), away.slot(9));
    EXPECT_EQ(engine->GetTeamOnBall(), 1);
    EXPECT_EQ(engine->GetBallPos(true), PitchCoord(10, 14));
}

// The event is static, so its subscribers outlive a single engine and the reset has to drop them.
TEST_F(MatchStatesTest, TheDataStoreResetEmptiesTheSharedFormationEvent)
{
    MatchEngine::Install();
    MatchEngine::onFormationChange.Subscribe([] {});
    SavedParts::Find("MatchEngine")->HardReset();
    EXPECT_EQ(MatchEngine::onFormationChange.Count(), 0);
}

} // namespace
