// The celebration after a goal: the hand-over from the clip, the key player's path, his
// team-mates crowding after him short of the goal, the steering and speed model, and the ball
// rolling out.
#include "support/HostFixture.h"

#include "screens/highlights/ZBLVisual.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds a scene whose goals exist and whose short clip names player 9 as the key player. Tests
// either hand over from that clip or place the scene's players directly.
class ZBLPlayerTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        scene = std::make_unique<ZBLVisual>(55);
        scene->pSpritePage.pEles.resize(1440);
        scene->pSpritePage.iElementCount = 1440;
        scene->Pitch_CreateGoals();
        Replay clip;
        clip.frames.resize(4);
        clip.iFrameCount = 4;
        clip.iKeyPlayerID = 9;
        clip.SetCurrent(0);
        scene->rep = clip;
    }

    // Hands over with clip player `i` in `frame` moving by (dx, dz) clip units a record.
    ZBLPlayer& HandOver(int i, int frame, int dx, int dz)
    {
        Replay& clip = *scene->rep;
        clip.init.tPlayers[static_cast<size_t>(i)].iAnimFrame = static_cast<int16_t>(frame);
        for (auto& record : clip.frames) {
            record.tPlayers[static_cast<size_t>(i)].iPX = static_cast<int8_t>(dx);
            record.tPlayers[static_cast<size_t>(i)].iPZ = static_cast<int8_t>(dz);
        }
        clip.SetCurrent(0);
        scene->ApplyCurrentFrameToPlayers();
        return scene->pPlayers[static_cast<size_t>(i)];
    }

    std::unique_ptr<ZBLVisual> scene;
};

TEST_F(ZBLPlayerTest, StandingKeepersShowKeeperFramesAndOthersOutfieldFrames)
{
    struct Case {
        int player;
        int frame;
        int shown;
    };
    // Players 0 and 11 are the keepers of the two elevens. The clip may hold either kind of
    // standing frame; the player's place decides which is shown, so keeper 0 turns STAND_2_0 into
    // G_STAND_2_0 and outfielder 12 does the reverse.
    const Case cases[] = {{0, ZBLData::STAND_2_0, ZBLData::G_STAND_2_0}, {11, ZBLData::G_STAND_2_0, ZBLData::G_STAND_2_0},
                          {1, ZBLData::STAND_2_0, ZBLData::STAND_2_0}, {12, ZBLData::G_STAND_2_0, ZBLData::STAND_2_0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        ZBLPlayer& p = HandOver(c.player, c.frame, 0, 0);
        // The frame shown is read from the animation after it has been advanced once.
        p.tAnim.Update(1.0f, 2);
        EXPECT_EQ(p.tAnim.iFF, c.shown);
    }
}

TEST_F(ZBLPlayerTest, TheHandOverHeadsWhereThePlayerIsDrawnGoing)
{
    struct Case {
        bool mirror;
        bool flip;
        int heading;
    };
    // A keeper running to the right in the clip.
    const Case cases[] = {{false, false, 1024}, {true, false, 3072}, {false, true, 1024}, {true, true, 3072}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mirror) + std::to_string(c.flip));
        // The end and the mirroring have to be set before the hand-over, which works out heading
        // and destination from them.
        scene->SetFocusTeamEnd(0, c.flip ? ZBLData::SOUTH : ZBLData::NORTH);
        scene->SetMirror(c.mirror);
        ZBLPlayer& keeper = HandOver(0, ZBLData::G_RUN_2_0, 4, 0);
        EXPECT_EQ(keeper.iHeading, c.heading);
        EXPECT_EQ(keeper.vDest.x > keeper.vPos.x, !c.mirror) << "the destination lies ahead of him";
        EXPECT_FLOAT_EQ(keeper.fSpeed, 2.0f);
    }
}

TEST_F(ZBLPlayerTest, TheKeyPlayerRunsHisPathOnHisSideAndAtHisEnd)
{
    struct Case {
        float x;
        float zMulti;
    };
    for (const Case& c : {Case{-10, 1}, Case{10, 1}, Case{-10, -1}}) {
        SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.zMulti));
        scene->fZMulti = c.zMulti;
        ZBLPlayer& key = scene->pPlayers[9];
        key.vPos = {c.x, 0, 0};
        key.CelebrateInit();
        ASSERT_NE(key.pPath, nullptr);
        const ZBLData::Point3& first = (*key.pPath)[0];
        // Path points are stored for the side with positive x. A player at x = -10 gets the first
        // point's x negated, and z is multiplied by the scene's end factor, so the last case has
        // both signs turned.
        EXPECT_FLOAT_EQ(key.vDest.x, c.x < 0 ? -first.x : first.x);
        EXPECT_FLOAT_EQ(key.vDest.z, first.z * c.zMulti);
    }
}

TEST_F(ZBLPlayerTest, TeamMatesAreHeldOutsideTheGoalMouth)
{
    struct Case {
        float keyZ;
        float mateZ;
        float held;
    };
    // The limit is the same at both ends: a mate at 100 following a key player at 180 stops at
    // 169.5, and the negative case mirrors it.
    const Case cases[] = {{180, 100, 169.5f}, {-180, -100, -169.5f}};
    for (const Case& c : cases) {
        scene->pPlayers[9].vPos = {0, 0, c.keyZ};
        ZBLPlayer& mate = scene->pPlayers[5];
        mate.vPos = {0, 0, c.mateZ};
        mate.Celebrate();
        EXPECT_FLOAT_EQ(mate.vDest.z, c.held);
    }
    // Already in the goal mouth he is not held back.
    scene->pPlayers[9].vPos = {0, 0, 183};
    ZBLPlayer& mate = scene->pPlayers[5];
    mate.vPos = {0, 0, 178};
    mate.Celebrate();
    EXPECT_GT(mate.vDest.z, 171.0f);
}

TEST_F(ZBLPlayerTest, ArrivingCreepsTheLastEighthAndNearlyStops)
{
    for (int deccel : {0, 1, 2}) {
        SCOPED_TRACE(deccel);
        ZBLPlayer p(0, 4, {0, 0, 0}, 0);
        p.fSpeed = 1.0f;
        // The target is 0.4 across and 0.8 along, so an eighth of the way is (0.05, 0.1). Modes 0
        // and 1 cut the speed to 0.08 and clear the distance; mode 2 keeps the speed and the full
        // distance, the root of 0.16 + 0.64.
        p.RunToPos(0.4f, 0, 0.8f, deccel);
        EXPECT_FLOAT_EQ(p.vPos.x, 0.05f);
        EXPECT_FLOAT_EQ(p.vPos.z, 0.1f);
        EXPECT_FALSE(p.bAccel);
        EXPECT_FLOAT_EQ(p.fSpeed, deccel == 2 ? 1.0f : 0.08f);
        EXPECT_FLOAT_EQ(p.fDestDist, deccel == 2 ? std::sqrt(0.8f) : 0.0f);
    }
}

TEST_F(ZBLPlayerTest, ASharpTurnSlowsInsteadOfSpeedingUp)
{
    struct Case {
        int turn;
        float speed;
    };
    // Acceleration is switched on in all four cases. A turn of 500 still gains speed, about 1.072,
    // while 1000 and 1423 drop to 0.912. The widest turn, 1500, loses less and ends at 0.965.
    const Case cases[] = {{500, 1.0f + 2.0f / (42.0f - 14.4f)}, {1000, 0.912f}, {1423, 0.912f}, {1500, 0.965f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        ZBLPlayer p(0, 4, {0, 0, 0}, 0);
        p.fSpeed = 1.0f;
        p.bAccel = true;
        p.iDir = c.turn;
        p.SetNewVelocity();
        EXPECT_FLOAT_EQ(p.fSpeed, c.speed);
    }
}

TEST_F(ZBLPlayerTest, TheBallFallsAndBouncesWithSeventyPerCent)
{
    scene->pBall.vPos = {0, 0, 0};
    // Losing 0.01 a step, a start of 0.3 peaks near 0.3 * 0.3 / 0.02 = 4.5 and lands after some 60
    // steps, well within the 200 allowed.
    scene->pBall.vVel = {0, 0.3f, 0};
    bool bounced = false;
    float highest = 0;
    for (int step = 0; step < 200 && !bounced; ++step) {
        const float before = scene->pBall.vVel.y;
        scene->ApplyPlayers(1.0f);
        highest = std::max(highest, scene->pBall.vPos.y);
        // The ball starts on the ground, so the first step is not taken for a landing. On landing,
        // the speed is first reduced by the fall of that step and then turned round at 70 per
        // cent.
        if (scene->pBall.vPos.y == 0.0f && step > 0) {
            EXPECT_NEAR(scene->pBall.vVel.y, -0.7f * (before - 0.01f), 1e-5f);
            bounced = true;
        }
    }
    EXPECT_TRUE(bounced);
    EXPECT_GT(highest, 4.0f);
}

} // namespace
