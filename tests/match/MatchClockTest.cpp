/*
 * Checks how the match engine turns frames into ticks and ticks into periods. The handlers
 * attached in SetUp tally the engine's events, and many of the tests compare those tallies with
 * the engine's own state. Tests about real time step the host app frame by frame, while those
 * about periods drive the engine through MatchFrame or RunToEnd. A match ticks only once
 * PrepFixture has accepted a fixture and StartMatch has followed, in that order.
 */
#include "MatchTestSupport.h"

#include "host/core/Log.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class MatchClockTest : public MatchFixture {
protected:
    void SetUp() override
    {
        // The base goes first because the handlers below are attached to its engine.
        MatchFixture::SetUp();
        engine->MatchUpdated_Event.Subscribe([this] { ++ticks; });
        engine->EndOfHalf_Event.Subscribe([this](int half) { halves.push_back(half); });
        // The periods' kick-offs: those after a goal are not counted.
        engine->GoalScored_Event.Subscribe([this](Player*, MatchEngine::ShotType) { afterGoal = true; });
        // The flag set by a goal is used up by the next kick-off, so one goal excludes one restart
        // from the tally.
        engine->Kickoff_Event.Subscribe([this] {
            if (!afterGoal) ++kickoffs;
            afterGoal = false;
        });
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) host::App::Step();
    }

    int ticks = 0;
    int kickoffs = 0;
    bool afterGoal = false;
    std::vector<int> halves;
};

// Real seconds of a whole watched match at each speed, at a frame much shorter than a tick: the
// 900 regular ticks plus added time, each tick waiting out the speed's delay.
TEST_F(MatchClockTest, EachSpeedPlaysItsLengthOfRealTime)
{
    struct Case {
        MatchSpeed speed;
        float seconds;
    };
    for (Case c : {Case{MatchSpeed::Slow, 150.0f}, Case{MatchSpeed::Normal, 100.0f}, Case{MatchSpeed::Fast, 40.0f},
                   Case{MatchSpeed::Ultra, 20.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.speed));
        // Each speed gets a fresh start. SetUp attaches the handlers again but zeroes no counters,
        // so ticks is cleared by hand; kickoffs and halves run on and are not read here.
        ResetHost();
        SetUp();
        ticks = 0;
        fixture._compID = "F";
        fixture._fixtureType = FixtureType::Friendly;
        const float frame = 0.001f;
        host::App::SetFixedDeltaTime(frame);
        StartWatched(c.speed);
        const int frames = RunToEnd();
        // The tick bounds are 900 + 2 x 8 = 916 and 900 + 2 x 16 = 932.
        EXPECT_TRUE(fixture._played);
        // Two halves with 8 or 16 ticks of added time each.
        EXPECT_GE(ticks, 916);
        EXPECT_LE(ticks, 932);
        // The length is spread over the regular ticks alone, so Slow waits 150 / 900, a sixth of a
        // second, and added time makes the match run longer than its nominal length.
        const float delay = c.seconds / 900.0f;
        EXPECT_FLOAT_EQ(engine->_tickDelay, delay);
        const float real = static_cast<float>(frames) * frame;
        // The first tick comes without a wait, so n ticks span at least n - 1 delays. Each tick
        // can fall up to one frame late, which gives the upper bound.
        EXPECT_GE(real, static_cast<float>(ticks - 1) * delay);
        EXPECT_LE(real, static_cast<float>(ticks) * (delay + frame));
    }
}

TEST_F(MatchClockTest, AnOutOfRangeSpeedPlaysAHundredSeconds)
{
    engine->SetSpeed(static_cast<MatchSpeed>(7));
    EXPECT_FLOAT_EQ(engine->_realMatchLength, 100.0f);
    EXPECT_FLOAT_EQ(engine->_tickDelay, 100.0f / 900.0f);
}

TEST_F(MatchClockTest, TheFirstFrameAfterTheStartTicksAtOnce)
{
    StartWatched(MatchSpeed::Slow);
    Frames(1);
    EXPECT_EQ(ticks, 1);
    // Slow waits a sixth of a second between ticks: ten frames at 60 a second.
    Frames(10);
    EXPECT_EQ(ticks, 1);
    // The ten frames use up the sixth of a second; the tick itself falls on the eleventh.
    Frames(1);
    EXPECT_EQ(ticks, 2);
}

TEST_F(MatchClockTest, NothingTicksBeforeTheStartOrWithoutAPreparedFixture)
{
    // With no fixture prepared the start is ignored and not remembered: after PrepFixture the
    // engine stays still until StartMatch is called again.
    engine->StartMatch();
    EXPECT_FALSE(engine->IsMatchActive());
    engine->PrepFixture(fixture);
    Frames(5);
    EXPECT_EQ(ticks, 0);
    engine->StartMatch();
    Frames(1);
    EXPECT_EQ(ticks, 1);
}

TEST_F(MatchClockTest, PausesNestAndTheEngineTicksOnlyWhenAllAreResumed)
{
    StartWatched();
    Frames(1);
    engine->Pause();
    engine->Pause();
    // Two pauses need two resumes, so after this one the engine still holds its ticks.
    engine->Resume();
    EXPECT_TRUE(engine->IsPaused());
    Frames(30);
    EXPECT_EQ(ticks, 1);
    engine->Resume();
    EXPECT_FALSE(engine->IsPaused());
    Frames(30);
    EXPECT_GT(ticks, 1);
}

TEST_F(MatchClockTest, ADelayHoldsTheTicksForItsFrameTime)
{
    // Both 0.125 and 0.5 are exact in binary, so four frames bring the delay to zero with no
    // rounding left over.
    host::App::SetFixedDeltaTime(0.125f);
    StartWatched();
    Frames(1);
    engine->AddDelay(0.5f);
    // Three frames wait; the fourth runs the delay out and ticks.
    Frames(3);
    EXPECT_EQ(ticks, 1);
    Frames(1);
    EXPECT_EQ(ticks, 2);
    EXPECT_FLOAT_EQ(engine->_delay, 0.0f);
}

TEST_F(MatchClockTest, HalfTimeComesAfterAddedTimeAndTheAwaySideKicksOff)
{
    fixture._compID = "F";
    fixture._fixtureType = FixtureType::Friendly;
    StartWatched();
    ASSERT_EQ(kickoffs, 1);
    while (halves.empty() && engine->IsMatchActive()) engine->MatchFrame();
    ASSERT_EQ(halves, std::vector<int>{1});
    // 450 regular ticks and 8 or 16 of added time.
    EXPECT_TRUE(ticks == 458 || ticks == 466) << ticks;
    EXPECT_EQ(engine->GetCurrentHalf(), 2);
    // The match clock drops the added time: after 458 or 466 ticks it stands at 450 again, and the
    // next period's end is set to 900.
    EXPECT_EQ(engine->GetMatchTicks(), 450);
    EXPECT_EQ(engine->_halfTime, 900);
    engine->MatchFrame();
    EXPECT_EQ(kickoffs, 2);
    EXPECT_EQ(engine->GetTeamOnBall(), 1);
    EXPECT_EQ(engine->GetCurrentPlayer(), away.slot(10));
}

TEST_F(MatchClockTest, AMatchNotSentOnEndsAfterTheSecondHalfWithoutExtraTime)
{
    bool ended = false;
    engine->MatchEnded_Event.Subscribe([&] { ended = true; });
    StartWatched();
    RunToEnd();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(fixture._played);
    // The half that ends the match raises no EndOfHalf event, so only the first is listed although
    // the half counter has moved on to 3.
    EXPECT_EQ(halves, std::vector<int>{1});
    EXPECT_EQ(engine->MatchDur, 900);
    EXPECT_EQ(engine->GetCurrentHalf(), 3);
}

TEST_F(MatchClockTest, ATieSentOnPlaysExtraTimeAndThenAShootOut)
{
    league->sendOn = true;
    int shootouts = 0;
    engine->PenaltyShootout_Event.Subscribe([&] { ++shootouts; });
    StartWatched();
    while (!engine->_isShootOut && engine->IsMatchActive()) engine->MatchFrame();
    // With extra time to follow, the second half is reported too, and so are both extra periods.
    EXPECT_EQ(halves, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(engine->MatchDur, 1200);
    EXPECT_EQ(shootouts, 1);
    // The shoot-out starts with the half counter back at 1 and the away side on the ball.
    EXPECT_EQ(engine->GetCurrentHalf(), 1);
    EXPECT_EQ(engine->GetTeamOnBall(), 1);
    // 900 regular and 300 extra ticks, each of the four periods with added time.
    EXPECT_GE(ticks, 1200 + 8 * 4);
    // One kick-off for each period; restarts after goals are left out by the handler.
    EXPECT_EQ(kickoffs, 4);
}

TEST_F(MatchClockTest, SkipToEndRunsTheRestAtOnceWithItsEvents)
{
    int skips = 0;
    engine->SkipMatch_Event.Subscribe([&] { ++skips; });
    StartWatched();
    Frames(3);
    engine->SkipToEnd();
    EXPECT_EQ(skips, 1);
    // No frame is stepped after SkipToEnd, so the match must be finished by the time the call
    // returns.
    EXPECT_FALSE(engine->IsMatchActive());
    EXPECT_TRUE(fixture._played);
    // Skipped ticks still raise their update events, so the tally reaches the same minimum as a
    // watched match.
    EXPECT_GE(ticks, 916);
    EXPECT_EQ(halves, std::vector<int>{1});
}

TEST_F(MatchClockTest, AFixtureMissingAClubIsRefusedAndStaysUnplayed)
{
    fixture._awayTeam = nullptr;
    // Clearing the log counts first ties the single error to PrepFixture.
    host::Log::ResetCounts();
    engine->PrepFixture(fixture);
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 1);
    EXPECT_FALSE(engine->IsMatchPrepped());
    // After the refusal neither starting nor skipping may tick or mark the fixture played.
    engine->StartMatch();
    engine->SkipToEnd();
    Frames(3);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(fixture._played);
}

TEST_F(MatchClockTest, PrepFixtureSetsUpTheWatchedMatch)
{
    fixture._compID = "F";
    fixture._fixtureType = FixtureType::Friendly;
    // Leftovers from an earlier match: the goals must be cleared, and the rating of 800 must move
    // to index 1 while 650 takes its place at index 0.
    home.squad()._stats._goals = 3;
    home.slot(3)->_matchRating[0] = 800;
    engine->PrepFixture(fixture);
    EXPECT_TRUE(engine->IsMatchPrepped());
    EXPECT_EQ(engine->GetSubCount(), 7);
    EXPECT_EQ(engine->GetTeam(0), &home.squad());
    EXPECT_EQ(engine->GetTeam(1), &away.squad());
    EXPECT_EQ(engine->GetActiveFixture(), &fixture);
    EXPECT_EQ(engine->GetTeamStats(true)._goals, 0);
    for (int side = 0; side < 2; ++side) {
        // The first substitution frame of each side lies from 550 up to, but not including, 850.
        EXPECT_GE(engine->_nextSubFrame[side], 550);
        EXPECT_LT(engine->_nextSubFrame[side], 850);
    }
    // The home side kicks off from the centre spot.
    EXPECT_EQ(engine->GetTeamOnBall(), 0);
    EXPECT_EQ(engine->GetCurrentPlayer(), home.slot(10));
    EXPECT_EQ(engine->GetBallPos(true), PitchCoord(10, 14));
    EXPECT_EQ(home.slot(3)->_matchRating[0], 650);
    EXPECT_EQ(home.slot(3)->_matchRating[1], 800);
}

TEST_F(MatchClockTest, ALeagueMatchAllowsThreeSubstitutions)
{
    // The fixture keeps the type MatchFixture gave it, and gets three substitutions where the
    // friendly above gets seven.
    engine->PrepFixture(fixture);
    EXPECT_EQ(engine->GetSubCount(), 3);
}

} // namespace
