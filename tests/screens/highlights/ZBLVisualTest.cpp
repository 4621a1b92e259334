// The highlight scene's clip playback: which clip player each sprite shows, the frames drawn
// when mirrored or flipped end to end, the in-between positions, the ball's lift, the offside
// re-run, the celebration's length, the nets, the crowd, and tearing the scene down.
#include "support/UiFixture.h"

#include "host/core/GameObject.h"
#include "host/ui/OrthoCamera.h"
#include "screens/highlights/Pitch.h"
#include "screens/highlights/ZBLVisual.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Frame = ZBLData::Frame;

// A clip of `count` records that change nothing.
Replay Clip(int count)
{
    // The records are left at their defaults, and tests add the flags or movement they need. A
    // test that changes init or the records afterwards depends on Play() to set the clip to its
    // start again.
    Replay clip;
    clip.frames.resize(static_cast<size_t>(count));
    clip.iFrameCount = count;
    clip.SetCurrent(0);
    return clip;
}

// Puts the scene in a UI with a camera of its own and reads back what it draws from the batch's
// texture coordinates.
class ZBLVisualTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        scene = std::make_unique<ZBLVisual>(55);
        // Element i has U0 = i, so the element a layer shows can be read back.
        TSpritePage& page = scene->pSpritePage;
        page.pEles.resize(1440);
        page.iElementCount = 1440;
        for (int i = 0; i < 1440; ++i) page.pEles[static_cast<size_t>(i)].fU0 = static_cast<float>(i);
        scene->Pitch_CreateGoals();
        camera = Box("View", nullptr, 0, 0, 1920, 1080)->gameObject()->AddComponent<host::OrthoCamera>();
        scene->SetCamera(camera);
        // Update() does nothing on an inactive scene, so playback tests need it switched on here.
        scene->SetActive(true);
    }

    void TearDown() override
    {
        // The scene goes first, so that the camera it was given outlives it.
        scene.reset();
        UiFixture::TearDown();
    }

    // The element layer `layer` of sprite slot `slot` shows.
    int Element(int slot, int layer) const
    {
        // Four vertices make up a layer, so layer 1 begins four after the quad's first. The left
        // texture coordinate of its first vertex is the element's index, as set up above.
        const TQuadEle& q = scene->tSprites[static_cast<size_t>(slot)].tQuad;
        return static_cast<int>(scene->pBatch->uv()[static_cast<size_t>(q.iFirstVertex + 4 * layer)].x);
    }

    // The clip from its start state.
    void Play(Replay clip)
    {
        // SetCurrent(0) after the move makes the clip's current state follow its init values,
        // including those changed since Clip() returned. The scene's own progress is separate and
        // has to be reset with it.
        scene->rep = std::move(clip);
        scene->rep->SetCurrent(0);
        scene->fProgress = 0;
    }

    // Steps until the scene finishes, taking the events each step as the viewer does; the
    // number of steps taken.
    int RunToEnd(float rate, std::vector<std::pair<float, float>>* steps = nullptr)
    {
        // Gives up with -1 after 4999 steps. The events are taken each step because they stay set
        // until they are read. Each pair in steps holds the progress before the step and its
        // change, which is negative when the clip is wound back.
        for (int n = 1; n < 5000; ++n) {
            const float before = scene->fProgress;
            const bool done = scene->Update(rate);
            scene->GetFrameEvents();
            if (steps) steps->push_back({before, scene->fProgress - before});
            if (done) return n;
        }
        return -1;
    }

    std::unique_ptr<ZBLVisual> scene;
    host::OrthoCamera* camera = nullptr;
};

TEST_F(ZBLVisualTest, TheAttackingSideWearsTheRealAttackersKitAndTheKeyPlayerTakesHisPart)
{
    Replay clip = Clip(10);
    clip.iKeyPlayerID = 7;
    Play(std::move(clip));
    scene->SetFocusTeamEnd(1, ZBLData::NORTH);
    // PlayerOrder goes from sprite slot to clip player. With team 1 in focus the two elevens trade
    // places, so slot 0 shows player 11 and slot 11 shows player 0.
    EXPECT_EQ(scene->PlayerOrder[0], 11) << "the home kit shows the clip's defenders";
    EXPECT_EQ(scene->PlayerOrder[11], 0);
    EXPECT_FALSE(scene->bZFlip);

    scene->SetFocusTeamEnd(0, ZBLData::NORTH);
    // The chosen slot and the key player's trade places: slot 3 shows clip player 7 and slot 7
    // shows player 3, so no clip player is drawn twice.
    scene->SetKeyPlayer(3);
    EXPECT_EQ(scene->PlayerOrder[3], 7);
    EXPECT_EQ(scene->PlayerOrder[7], 3);
    scene->SetKeyPlayer(12);
    EXPECT_EQ(scene->PlayerOrder[3], 7) << "a player outside the eleven is not placed";

    // Choosing the end also takes the mirroring off. A caller that wants both must call
    // SetMirror() second, as the other tests here do.
    scene->SetMirror(true);
    scene->SetFocusTeamEnd(1, ZBLData::SOUTH);
    EXPECT_FALSE(scene->bXFlip);
    EXPECT_EQ(scene->fXMulti, 1.0f);
    EXPECT_TRUE(scene->bZFlip);
    EXPECT_EQ(scene->fZMulti, -1.0f);
}

TEST_F(ZBLVisualTest, MirroredAndFlippedClipsDrawTheMatchingFrames)
{
    struct Case {
        int frame;
        bool mirror;
        bool flip;
        int drawn;
    };
    // The first number in a RUN name is one of eight directions. Mirroring takes direction d to 8
    // - d, so 1 becomes 7; flipping takes it to 4 - d, so 1 becomes 3; both together give 1 + 4 =
    // 5. A keeper's dive to the left becomes one to the right.
    const Case cases[] = {
        {ZBLData::G_DIVEL_4_2, true, false, ZBLData::G_DIVER_4_2},
        {ZBLData::RUN_0_5, false, true, ZBLData::RUN_4_5},
        {ZBLData::RUN_1_3, true, false, ZBLData::RUN_7_3},
        {ZBLData::RUN_1_3, false, true, ZBLData::RUN_3_3},
        {ZBLData::RUN_1_3, true, true, ZBLData::RUN_5_3},
        {ZBLData::STAND_2_0, false, false, ZBLData::STAND_2_0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ZBLData::FrameName(c.frame));
        Replay clip = Clip(4);
        clip.init.tPlayers[0].iAnimFrame = static_cast<int16_t>(c.frame);
        // The same frame goes to an outfield player of the other eleven, to show that the change
        // of frame does not depend on the kit.
        clip.init.tPlayers[12].iAnimFrame = static_cast<int16_t>(c.frame);
        Play(std::move(clip));
        scene->SetFocusTeamEnd(0, c.flip ? ZBLData::SOUTH : ZBLData::NORTH);
        scene->SetMirror(c.mirror);
        scene->ApplyCurrentFrame();
        EXPECT_EQ(Element(0, 1), c.drawn);
        // The away kit's frames follow the home kit's on the page, so the element is the same
        // frame moved on by one block.
        EXPECT_EQ(Element(12, 1), ZBLData::iPlayerFrameCount + c.drawn) << "the away kit's block";
    }
}

TEST_F(ZBLVisualTest, SpritesAreDrawnBetweenRecordsAndTheBallIsLiftedOverItsShadow)
{
    Replay clip = Clip(8);
    for (auto& record : clip.frames) record.tPlayers[0].iPX = 4;
    const int H = 40;
    clip.init.tBall.iPY = H;
    Play(std::move(clip));
    scene->fProgress = 3.5f;
    // The scene's progress and the clip's have to agree: the clip supplies the records applied so
    // far, and the fraction 0.5 places the sprite between two of them.
    scene->rep->ProgressTo(3.5f);
    scene->ApplyCurrentFrame();
    // Four records applied (16) and half of the fifth (2).
    EXPECT_FLOAT_EQ(scene->tSprites[0].vPos.x, 18.0f * 1.875f);
    // At a height of 40 the ball is lifted by 60, while its shadow moves only 2.34375 across and
    // 4.6875 up.
    EXPECT_FLOAT_EQ(scene->tSprites[ZBLVisual::BallSlot].vPos.y, 1.5f * H);
    EXPECT_FLOAT_EQ(scene->tSprites[ZBLVisual::BallShadowSlot].vPos.x, 0.05859375f * H);
    EXPECT_FLOAT_EQ(scene->tSprites[ZBLVisual::BallShadowSlot].vPos.y, 0.1171875f * H);

    scene->rep->init.tBall.iPY = 0;
    // The changed height takes effect only once the clip is set to its start again.
    scene->rep->SetCurrent(0);
    scene->fProgress = 0;
    scene->ApplyCurrentFrame();
    EXPECT_EQ(scene->tSprites[ZBLVisual::BallShadowSlot].vPos, scene->tSprites[ZBLVisual::BallSlot].vPos) << "on the ground";
}

TEST_F(ZBLVisualTest, AnOffsideClipRunsAgainSlowlyFromBeforeThePassUntilAfterTheFlag)
{
    Replay clip = Clip(200);
    clip.frames[100].iFlags = ZBLData::INTENTPASS;
    clip.frames[150].iFlags = ZBLData::FLAG_UP;
    Play(std::move(clip));
    std::vector<std::pair<float, float>> steps;
    RunToEnd(1.0f, &steps);
    // The pass is seen once its record is applied, at 101; the flag at 151.
    EXPECT_FLOAT_EQ(scene->fOffsidePassProgress, 101.0f);
    EXPECT_FLOAT_EQ(scene->fOffsideFlagProgress, 151.0f);
    EXPECT_TRUE(scene->ShowOffSideReplay());
    EXPECT_TRUE(scene->ShowFlagUp());
    // The end is due at 151 + 40 = 191, and the step that passes it can overshoot by up to one
    // frame.
    EXPECT_GT(scene->fProgress, 191.0f);
    EXPECT_LT(scene->fProgress, 192.1f) << "ends 40 frames after the flag";

    // The one backward step marks the start of the second run; 101 - 60 puts it at 41.
    const auto rerun = std::find_if(steps.begin(), steps.end(), [](const auto& s) { return s.second < 0; });
    ASSERT_NE(rerun, steps.end());
    EXPECT_FLOAT_EQ(rerun->first + rerun->second, 41.0f) << "60 frames before the pass";
    for (auto s = rerun + 1; s != steps.end(); ++s) {
        const float at = s->first;
        // The lower limit is exclusive: a step from exactly 99 still runs at full rate and lands
        // on 100. From there 0.05 a step takes about twenty steps to 101, and half rate holds
        // until the flag at 151.
        const float expected = at > 99.0f && at < 101.0f ? 0.05f : at >= 101.0f && at < 151.0f ? 0.5f : 1.0f;
        EXPECT_NEAR(s->second, expected, 1e-4f) << "at " << at;
    }
}

TEST_F(ZBLVisualTest, ACelebrationRunsItsLengthAndTheNetOnTheBallsSideWaves)
{
    struct Case {
        bool longOne;
        int ballZ;
        int steps;
        int net;
    };
    // 160 rate units at 1.2 end in the 134th step; 40 in the 34th.
    const Case cases[] = {{true, 400, 134, 1}, {false, -400, 34, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.longOne ? "long" : "short");
        Replay clip = Clip(50);
        clip.iKeyPlayerID = 9;
        clip.init.tBall.iPZ = static_cast<int16_t>(c.ballZ);
        // The goal and the celebration are set in the same record, so the net starts waving and
        // the scorer is fixed before the loop below ends. The sign of the ball's z picks the net:
        // 1 for positive, 2 for negative.
        clip.frames[9].iFlags = ZBLData::GOAL_ANIM | ZBLData::CELEBRATION;
        Play(std::move(clip));
        scene->bShowCelebration = c.longOne;
        scene->SetFocusTeamEnd(0, ZBLData::NORTH);
        int n = 0;
        // Plays up to the step that starts the celebration. The cap keeps a clip that never gets
        // there from looping for ever.
        while (scene->fCutSceneTime <= 0.0f && n < 100) {
            scene->Update(1.2f);
            ++n;
        }
        EXPECT_EQ(scene->iGoalAnim, c.net);
        EXPECT_EQ(scene->iScorer, 9);
        // The step that ended the loop above already counts towards the celebration, hence the one
        // added.
        EXPECT_EQ(RunToEnd(1.2f) + 1, c.steps) << "counted from the step that starts it";
    }
}

TEST_F(ZBLVisualTest, TheCrowdChangesEverySixteenAndSoonerInAGoal)
{
    Play(Clip(400));
    std::vector<float> changes;
    float last = 0;
    for (int n = 0; n < 41; ++n) {
        scene->Update(1.0f);
        if (scene->fLastCrowdAnim != last) changes.push_back(scene->fTotalRunningTime);
        last = scene->fLastCrowdAnim;
        // A change comes once more than 16 has passed since the stored time: at 17, then at 34. In
        // a goal the stored time is set ten back, 34 - 10 = 24, so the next change is due at 41.
        // The goal starting at 21 does not bring the change at 34 forward.
        if (n == 20) scene->iGoalAnim = 12;
    }
    EXPECT_EQ(changes, (std::vector<float>{17, 34, 41}));
    EXPECT_FLOAT_EQ(scene->fLastCrowdAnim, 31.0f) << "ten before the running time in a goal";
}

TEST_F(ZBLVisualTest, AHiddenSceneStandsStillAndTakenEventsAreCleared)
{
    Replay clip = Clip(20);
    // The first record's sound flag shows whether a step was taken: the hidden scene must not
    // reach it, and the first visible step does.
    clip.frames[0].iFlags = ZBLData::SFX_BALL;
    Play(std::move(clip));
    scene->SetActive(false);
    EXPECT_FALSE(scene->Update(1.2f));
    EXPECT_EQ(scene->fProgress, 0.0f);
    scene->SetActive(true);
    scene->Update(1.2f);
    EXPECT_EQ(scene->GetFrameEvents(), ZBLData::SFX_BALL);
    EXPECT_EQ(scene->GetFrameEvents(), 0);
}

TEST_F(ZBLVisualTest, DestroyTakesOnlyTheScenesOwnObjects)
{
    scene->Load();
    scene->CameraCreate(1, ZBLData::iZBLVisualLayer);
    ASSERT_NE(host::GameObject::Find("PITCH"), nullptr);
    // These share their names with the scene's own objects, so a Destroy() that looked its objects
    // up by name could take the wrong ones.
    host::GameObject* otherPitch = host::GameObject::Create("PITCH");
    host::GameObject* otherStadium = host::GameObject::Create("Stadium");
    // The references turn false once their objects are gone, where a plain pointer would dangle.
    const host::ObjectRef<host::GameObject> pitch = Pitch::pPitchMesh->go();
    const host::ObjectRef<host::GameObject> ownCamera = scene->cam->gameObject();
    const host::ObjectRef<host::GameObject> screenCamera = camera->gameObject();
    ASSERT_TRUE(ownCamera);
    EXPECT_EQ(ZBLPlayer::pZBLVisual, scene.get());
    scene->Destroy();
    // Destroyed objects go only when the pending ones are processed, so the checks have to wait
    // for this call.
    host::GameObject::ProcessPendingDestroys();
    EXPECT_FALSE(pitch);
    EXPECT_FALSE(ownCamera);
    EXPECT_EQ(host::GameObject::Find("PITCH"), otherPitch);
    EXPECT_EQ(host::GameObject::Find("Stadium"), otherStadium);
    EXPECT_TRUE(screenCamera) << "the screen's camera is left";
    // The players reach the scene through this static pointer, which must not outlast it.
    EXPECT_EQ(ZBLPlayer::pZBLVisual, nullptr);
}

TEST_F(ZBLVisualTest, AClipThatCannotBeReadIsNotLoaded)
{
    Play(Clip(5));
    EXPECT_FALSE(scene->LoadHighlight({"NO SUCH CLIP", 1, 1, 1}));
    EXPECT_EQ(scene->rep->iFrameCount, 5) << "the clip on show stays";
}

} // namespace
