// The live match's replay viewer: what it asks the catalogue for, the looks it gives players,
// and holding and releasing the match and the screen's input around each clip, whatever the
// clip or the request.
#include "match/MatchTestSupport.h"

#include "host/ui/OrthoCamera.h"
#include "host/ui/RectTransform.h"
#include "screens/highlights/HighlightViewer.h"
#include "ui/framework/UIManager.h"

#include <gtest/gtest.h>

namespace {

using MatchEvent = MatchEngine::MatchEvent;
using ShotType = MatchEngine::ShotType;
using Search = HighlightViewer::Search;

// ShotSearch gets the chance element as an argument, offsideDraw, so every row has one fixed
// answer. The same miss from a cross asks for a Miss clip when the draw is 1 and for an
// OffsideGoal clip when it is 0.
TEST(HighlightViewerSearch, ShotsAskForTheirOutcomeFinishAndBuildUp)
{
    struct Case {
        const char* what;
        MatchEvent event;
        ShotType type;
        bool shootout;
        bool corner;
        int offsideDraw;
        Search expected;
    };
    // Rows that differ in one input show what that input decides. A saved short shot that goes out
    // for a corner asks for quality 16. A saved penalty asks for 255 in play, but for 1 and no
    // celebration in a shoot-out, while a missed shoot-out kick keeps its celebration. An event
    // that is no shot, or a type the search does not know, falls back to a Goal search with action
    // and build-up 0.
    const Case cases[] = {
        {"a goal", MatchEvent::Goal, ShotType::ShortShot, false, false, 1, {HighlightsDB::Goal, 37, 141, 11, true}},
        {"a long save", MatchEvent::SavedShot, ShotType::LongShot, false, false, 1, {HighlightsDB::Save, 2, 141, 255, true}},
        {"a miss", MatchEvent::MissedShot, ShotType::Cross, false, false, 1, {HighlightsDB::Miss, 37, 2, 255, true}},
        {"a miss ruled out", MatchEvent::MissedShot, ShotType::Cross, false, false, 0, {HighlightsDB::OffsideGoal, 37, 2, 255, true}},
        {"a saved corner header", MatchEvent::SavedShot, ShotType::Corner, false, false, 1, {HighlightsDB::Save, 37, 16, 255, true}},
        {"a save out for a corner", MatchEvent::SavedShot, ShotType::ShortShot, false, true, 1, {HighlightsDB::Save, 37, 141, 16, true}},
        {"a free kick", MatchEvent::Goal, ShotType::Freekick, false, false, 1, {HighlightsDB::Goal, 55, 32, 255, true}},
        {"a rebound", MatchEvent::Goal, ShotType::Rebound, false, false, 1, {HighlightsDB::Goal, 37, 255, 4, true}},
        {"a penalty", MatchEvent::Goal, ShotType::Penalty, true, false, 1, {HighlightsDB::Goal, 8, 64, 255, true}},
        {"a saved shoot-out kick", MatchEvent::SavedShot, ShotType::Penalty, true, false, 1, {HighlightsDB::Save, 8, 64, 1, false}},
        {"a missed shoot-out kick", MatchEvent::MissedShot, ShotType::Penalty, true, false, 1, {HighlightsDB::Miss, 8, 64, 1, true}},
        {"a saved kick in play", MatchEvent::SavedShot, ShotType::Penalty, false, false, 1, {HighlightsDB::Save, 8, 64, 255, true}},
        {"another event", MatchEvent::Tackle, ShotType::ShortShot, false, false, 1, {HighlightsDB::Goal, 0, 0, 255, true}},
        {"an unknown shot", MatchEvent::Goal, static_cast<ShotType>(9), false, false, 1, {HighlightsDB::Goal, 0, 0, 255, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Search s = HighlightViewer::ShotSearch(c.event, c.type, c.shootout, c.corner, c.offsideDraw);
        EXPECT_EQ(s.outcome, c.expected.outcome);
        EXPECT_EQ(s.action, c.expected.action);
        EXPECT_EQ(s.buildUp, c.expected.buildUp);
        EXPECT_EQ(s.quality, c.expected.quality);
        EXPECT_EQ(s.celebration, c.expected.celebration);
    }
}

TEST(HighlightViewerLooks, KitStylesAndHairStylesPickTheirPatternAndHair)
{
    // Styles 5 and 6 share one pattern, and values outside the known styles, here 8 and -1, fall
    // back to plain rather than fail.
    const std::pair<int, int> kits[] = {{0, ZBLData::ZBLKIT_PLAIN},  {1, ZBLData::ZBLKIT_PLAIN},  {2, ZBLData::ZBLKIT_STRIPES},
                                        {3, ZBLData::ZBLKIT_HOOPS},  {4, ZBLData::ZBLKIT_VILLA},  {5, ZBLData::ZBLKIT_QUADS},
                                        {6, ZBLData::ZBLKIT_QUADS},  {7, ZBLData::ZBLKIT_DIAG},   {8, ZBLData::ZBLKIT_PLAIN},
                                        {-1, ZBLData::ZBLKIT_PLAIN}};
    for (const auto& [style, pattern] : kits) EXPECT_EQ(HighlightViewer::KitPattern(style), pattern) << style;

    // The hair style sits from bit 10 up, between two other non-zero fields. A decoder that
    // shifted by 10 without masking would read style 25 as 25 + (3 << 9) = 1561, so the filled
    // neighbours make a lost mask show up.
    const auto avatar = [](int hairStyle) { return (hairStyle << 10) | (3 << 19) | (2 << 6); };
    const HighlightViewer::Look bald = HighlightViewer::LookOf(avatar(25));
    EXPECT_EQ(bald.hair.a, 0) << "no hair layer";
    EXPECT_FALSE(bald.longHair);
    const HighlightViewer::Look longHair = HighlightViewer::LookOf(avatar(14));
    EXPECT_TRUE(longHair.longHair);
    EXPECT_EQ(longHair.hair.a, 255);
    // Styles 14 and 15 lie on either side of an edge: 14 counts as long hair and 15 does not.
    EXPECT_FALSE(HighlightViewer::LookOf(avatar(15)).longHair);
}

class HighlightViewerTest : public MatchFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the lines below use its engine and fixture. The
        // viewer sits on the same object as the UIManager, whose lock count the tests read to see
        // what the viewer holds. Its camera and flag are assigned by hand before Initialise.
        MatchFixture::SetUp();
        root = host::RectTransform::CreateObject("Live")->gameObject();
        locks = root->AddComponent<UIManager>();
        host::RectTransform* view = host::RectTransform::CreateObject("Highlight View", root);
        view->SetSizeDelta({1920, 1080});
        camera = view->gameObject()->AddComponent<host::OrthoCamera>();
        flag = host::GameObject::Create("Offside Flag", root);
        flag->SetActive(false);
        viewer = root->AddComponent<HighlightViewer>();
        viewer->hlCam = camera;
        viewer->_offsideFlag = flag;
        HighlightViewer::SetCatalogue(HighlightsDB::Load());
        engine->PrepFixture(fixture);
        viewer->Initialise(engine);
    }

    void TearDown() override
    {
        // The catalogue and the camera's reach are shared by every viewer of the process.
        HighlightViewer::SetCatalogue(HighlightsDB::Load());
        ZBLData::MaxCameraExtentY = 74.0f;
        MatchFixture::TearDown();
    }

    // Frames until the completion has run; the number of frames.
    int PlayOut(const int& calls, int before)
    {
        int frames = 0;
        // The counter comes in by reference, so the loop sees the completion raise it during an
        // Update. If the completion has already run, no frame is played. The limit of 5000 frames
        // turns a clip that never ends into a failed check in the caller instead of a hang.
        while (calls == before && frames < 5000) {
            viewer->Update();
            ++frames;
        }
        return frames;
    }

    bool ShowGoal(std::function<void()> done)
    {
        // The result says whether a clip started, but done runs either way: after the last frame
        // of a clip that plays, or inside this call when the show is refused.
        return viewer->ShowShotHighlight(std::move(done), false, MatchEvent::Goal, ShotType::ShortShot, home.slot(9), nullptr, false,
                                         false);
    }

    host::GameObject* root = nullptr;
    UIManager* locks = nullptr;
    host::OrthoCamera* camera = nullptr;
    host::GameObject* flag = nullptr;
    HighlightViewer* viewer = nullptr;
};

TEST_F(HighlightViewerTest, AClipHoldsTheMatchAndInputUntilItsOneCompletion)
{
    int calls = 0;
    ASSERT_TRUE(ShowGoal([&calls] { ++calls; }));
    EXPECT_TRUE(engine->IsPaused());
    EXPECT_TRUE(locks->InputLocked());
    EXPECT_TRUE(camera->gameObject()->activeSelf());

    // A second show while the first plays is refused at once and changes nothing.
    int refused = 0;
    EXPECT_FALSE(ShowGoal([&refused] { ++refused; }));
    EXPECT_EQ(refused, 1);
    // The counts are compared with 1 because a flag could not tell one hold from two. A refused
    // show that took a second hold would still read as paused and locked here, and would leave the
    // match held after the first clip let go.
    EXPECT_EQ(engine->_matchPaused, 1);
    EXPECT_EQ(locks->LockCount(), 1);

    PlayOut(calls, 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(engine->_matchPaused, 0);
    EXPECT_FALSE(locks->InputLocked());
    EXPECT_FALSE(camera->gameObject()->activeSelf());
    // Updates go on after a clip has ended, and these ten must not run the completion again.
    for (int i = 0; i < 10; ++i) viewer->Update();
    EXPECT_EQ(calls, 1);
}

TEST_F(HighlightViewerTest, AClipEndsWhenItsScreenGoesAway)
{
    int calls = 0;
    ASSERT_TRUE(ShowGoal([&calls] { ++calls; }));
    // Switching the screen off ends the clip inside this call. No Update follows, so the
    // completion, the pause and the lock must all be settled by the time it returns, or the match
    // would stay held by a screen that no longer gets frames.
    root->SetActive(false);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(engine->_matchPaused, 0);
    EXPECT_EQ(locks->LockCount(), 0);
    root->SetActive(true);
    // Coming back does not resume the clip, so the highlight camera stays off.
    EXPECT_FALSE(camera->gameObject()->activeSelf());
}

TEST_F(HighlightViewerTest, ShowsThatFindNothingOrCannotLoadReleaseEverything)
{
    struct Case {
        const char* what;
        std::function<bool(HighlightViewer&, std::function<void()>)> show;
    };
    Player* striker = home.slot(9);
    Player* fouler = away.slot(4);
    const Case cases[] = {
        {"a foul that is no penalty",
         [striker, fouler](HighlightViewer& v, std::function<void()> done) {
             return v.ShowFoulHighlight(std::move(done), false, MatchEvent::Foul, fouler, striker);
         }},
        {"another event",
         [striker](HighlightViewer& v, std::function<void()> done) {
             return v.ShowShotHighlight(std::move(done), false, MatchEvent::Tackle, ShotType::ShortShot, striker, nullptr, false, false);
         }},
        {"a clip that cannot be read", [this](HighlightViewer&, std::function<void()> done) {
             HighlightsDB broken;
             // The search can find this entry, but no clip has its name, so the failure comes at
             // loading, later than in the two cases above. The entry count is a field apart from
             // the vector, and both are set to agree on one entry.
             broken.outcomes[HighlightsDB::Goal].entries.push_back({"NO SUCH CLIP", 0, 0, 1});
             broken.outcomes[HighlightsDB::Goal].entryCount = 1;
             // The catalogue is static, so the broken one stays in place until TearDown loads the
             // real one again. A case added after this one would search the broken catalogue.
             HighlightViewer::SetCatalogue(broken);
             return ShowGoal(std::move(done));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int calls = 0;
        // A show that returns false has still run its completion once, within the call. Callers
        // must not run their own follow-up on false as well. The check inside the lambda fixes the
        // order too: the input is released first, so a completion may start something that needs
        // it.
        EXPECT_FALSE(c.show(*viewer, [&calls, this] {
            ++calls;
            EXPECT_FALSE(locks->InputLocked()) << "released before the completion";
        }));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(engine->_matchPaused, 0);
        EXPECT_EQ(locks->LockCount(), 0);
        EXPECT_FALSE(viewer->IsPlaying());
    }
}

TEST_F(HighlightViewerTest, OnlyEvenPeriodsMirrorShotClips)
{
    for (int period : {1, 3, 2}) {
        SCOPED_TRACE(period);
        engine->_stateIndex = period;
        int mirrored = 0;
        for (int i = 0; i < 12; ++i) {
            int calls = 0;
            ASSERT_TRUE(ShowGoal([&calls] { ++calls; }));
            mirrored += viewer->GetVisual()->bXFlip;
            // Each clip is played to its end before the next is asked for, since a show during a
            // clip is refused and would fail the assertion above.
            PlayOut(calls, 0);
        }
        // In period 2 the mirroring varies from clip to clip, so the test asks only for a mixture.
        // If both sides were equally likely, twelve clips would all fall the same way 2 times in
        // 4096.
        if (period == 2) {
            EXPECT_GT(mirrored, 0);
            EXPECT_LT(mirrored, 12);
        } else {
            EXPECT_EQ(mirrored, 0);
        }
    }
}

TEST_F(HighlightViewerTest, AnAwardStartsItsCameraAtTheFlippedEnd)
{
    ASSERT_TRUE(viewer->ShowFoulHighlight([] {}, true, MatchEvent::PenaltyGiven, home.slot(4), away.slot(9)));
    const ZBLVisual& scene = *viewer->GetVisual();
    EXPECT_TRUE(scene.bZFlip);
    // The camera starts over the ball as drawn, flipped end to end.
    const Replay::TReplayObj& ball = scene.rep->current.tBall;
    // Worked with made-up numbers: iPX 40, iPZ 100, iPY 10 and fXMulti 1 give x = 7.5 * 10 = 75
    // and y = 7.5 * (-25 + 2) = -172.5, before CamConstrain has its say. No Update has run since
    // the show, so the camera must already stand there on the first frame.
    const host::Vector3 expected = scene.CamConstrain({7.5f * scene.fXMulti * ball.iPX * 0.25f,
                                                       7.5f * (-ball.iPZ * 0.25f + ball.iPY * 0.25f * 0.8f), -10});
    EXPECT_NEAR(camera->position.x, expected.x, 1e-3f);
    EXPECT_NEAR(camera->position.y, expected.y, 1e-3f);
}

TEST_F(HighlightViewerTest, TheFlagShowsWhileTheReRunHasItUp)
{
    int calls = 0;
    ASSERT_TRUE(ShowGoal([&calls] { ++calls; }));
    // The flag is raised by hand on the running scene. SetUp left the flag object inactive, so
    // finding it active afterwards shows that Update carries the scene's state over to it.
    viewer->GetVisual()->bShowFlagUp = true;
    viewer->Update();
    EXPECT_TRUE(flag->activeSelf());
    viewer->GetVisual()->bShowFlagUp = false;
    PlayOut(calls, 0);
    EXPECT_FALSE(flag->activeSelf()) << "put away with the clip";
}

TEST_F(HighlightViewerTest, ReplaysLeaveTheMatchsOwnDrawsAsTheyWere)
{
    // From Initialise on, the platform's stream goes as it would with no replay at all.
    host::Random::InitState(7);
    viewer->Initialise(engine);
    const int untouched = host::Random::Range(0, 1 << 30);
    host::Random::InitState(7);
    // Both halves seed with 7 and call Initialise, so whatever that call draws is the same in
    // each. Only the clip differs, and a single draw from the shared stream during the show or its
    // frames would shift the number compared at the end.
    viewer->Initialise(engine);
    int calls = 0;
    ASSERT_TRUE(ShowGoal([&calls] { ++calls; }));
    PlayOut(calls, 0);
    EXPECT_EQ(host::Random::Range(0, 1 << 30), untouched);
}

} // namespace
