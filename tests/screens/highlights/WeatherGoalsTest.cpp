/*
 * Runs the highlight scene's rain, splashes, snow and goal nets one render at a time and checks
 * their counters, positions and quads. The fixture builds a scene over a made-up sprite page in
 * which an element's width gives away its index. The weather tests first park the particles at a
 * high count, so that only those they wake are queued. Queued() then flushes the batch, and
 * Vertex() reads corners from the vertices written, so it has to come after Queued() for anything
 * drawn through the queue.
 */
#include "host/core/Random.h"
#include "screens/highlights/ZBLVisual.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class WeatherGoalsTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        scene = std::make_unique<ZBLVisual>();
        // Elements told apart by their width: element i is 2 i render units wide at double size.
        TSpritePage& page = scene->pSpritePage;
        page.pEles.resize(ZBLData::IGTPAGE_COUNT);
        page.iElementCount = ZBLData::IGTPAGE_COUNT;
        // Only the right edge is set, so element 19 comes out 38 units wide in a splash quad and
        // halving the width gives 19 back.
        for (int i = 0; i < ZBLData::IGTPAGE_COUNT; ++i) page.pEles[static_cast<size_t>(i)].iBRX = static_cast<int16_t>(i);
    }

    // The groups queued this frame, in vertex order (the queue is emptied).
    int Queued()
    {
        // Sorting has to come before adding, as the indices are counted from the sorted groups. A
        // quad takes six indices, two triangles of three.
        scene->pBatch->Batch_SortList();
        scene->pBatch->Batch_AddSorted();
        return scene->pBatch->iIndicesUsed() / 6;
    }

    host::Vector3 Vertex(const TQuadEle& q, int k) const
    {
        return scene->pBatch->vertices()[static_cast<size_t>(q.iFirstVertex + k)];
    }

    std::unique_ptr<ZBLVisual> scene;
};

TEST_F(WeatherGoalsTest, RainDropsSpawnAtSixtyOrMinusOneAndFallWhileBelow)
{
    scene->Rain_Init();
    // At 500 a particle is neither drawn nor due to spawn in the renders that follow, so the queue
    // holds only the two drops set below.
    for (auto& drop : scene->tRain) drop.iCount = 500;
    for (auto& splash : scene->tSplashes) splash.iCount = 500;
    auto& waits = scene->tRain[0];
    auto& falls = scene->tRain[1];
    // One render takes 61 to the spawning count and leaves 59. A drop is not drawn in the render
    // that spawns it, so only the other drop is queued.
    waits.iCount = 61;
    falls.iCount = 60;
    scene->Rain_Render();
    EXPECT_EQ(Queued(), 1);
    EXPECT_EQ(waits.iCount, 59);
    // Drawn from where it stood, (0, 0), a streak up to (4, 12); then it moves on.
    EXPECT_EQ(Vertex(falls.pQ, 0), (host::Vector3{-2, 0, 0}));
    EXPECT_EQ(Vertex(falls.pQ, 2), (host::Vector3{4, 12, 0}));
    EXPECT_FLOAT_EQ(falls.x, -4.8f);
    EXPECT_FLOAT_EQ(falls.y, -12.0f);
    scene->Rain_Render();
    EXPECT_EQ(Queued(), 2);
    // The second drop spawns when its count reaches -1, 61 renders in.
    for (int render = 3; render <= 60; ++render) scene->Rain_Render();
    EXPECT_EQ(falls.iCount, 0);
    scene->Rain_Render();
    EXPECT_EQ(falls.iCount, 59);
    // Spawned within 30 yards across and 10 below to 29 above the centre.
    EXPECT_LE(std::abs(falls.x), 30 * 22.5f);
    EXPECT_GE(falls.y, -10 * 22.5f);
    EXPECT_LE(falls.y, 29 * 22.5f);
    EXPECT_EQ(scene->pBatch->cols()[static_cast<size_t>(falls.pQ.iFirstVertex)].a, 168);
}

TEST_F(WeatherGoalsTest, SplashesRunThroughTheirSixFramesAtDoubleSize)
{
    scene->Rain_Init();
    for (auto& drop : scene->tRain) drop.iCount = 500;
    for (auto& splash : scene->tSplashes) splash.iCount = 500;
    auto& splash = scene->tSplashes[0];
    // From 14 the splash is drawn in all twelve renders, two for each of the elements 19 to 24.
    splash.iCount = 14;
    std::vector<int> elements;
    for (int render = 0; render < 12; ++render) {
        scene->Splashes_Render();
        ASSERT_EQ(Queued(), 1) << render;
        // The quad is drawn at double size, so half its width is the element's index. Rounding
        // takes up the float error of the subtraction.
        elements.push_back(static_cast<int>(std::lround((Vertex(splash.pQ, 1).x - Vertex(splash.pQ, 0).x) / 2)));
    }
    EXPECT_EQ(elements, (std::vector<int>{19, 19, 20, 20, 21, 21, 22, 22, 23, 23, 24, 24}));
    scene->SplashAt(5, 7);
    EXPECT_EQ(splash.iCount, 11);
    EXPECT_EQ(scene->iSplashReuse, 1);
    // The reuse index already moved from 0 to 1, so SplashCount - 1 more calls bring it round to 0
    // again.
    for (int i = 1; i < ZBLVisual::SplashCount; ++i) scene->SplashAt(0, 0);
    EXPECT_EQ(scene->iSplashReuse, 0);
}

TEST_F(WeatherGoalsTest, SnowflakesShrinkAStepAndFadeIn)
{
    scene->Snow_Init();
    for (auto& flake : scene->tSnow) {
        EXPECT_GE(flake.fSize, 2.0f);
        EXPECT_LE(flake.fSize, 6.0f);
        flake.iCount = 500;
    }
    auto& flake = scene->tSnow[0];
    // As with the rain, 61 spawns the flake in the next render without drawing it. The new flake
    // gets a size from 3 to 8, not the 2 to 6 of the initial fill.
    flake.iCount = 61;
    scene->Snow_Render();
    EXPECT_EQ(Queued(), 0);
    const float start = flake.fSize;
    EXPECT_GE(start, 3.0f);
    EXPECT_LE(start, 8.0f);
    for (int n = 1; n <= 20; ++n) {
        scene->Snow_Render();
        EXPECT_EQ(Queued(), 1);
        // Each render keeps 98.5 per cent of the size and closes a tenth of the gap to full
        // opacity: alpha is 0.1 after one render and 0.19 after two. The quad's width follows the
        // size already shrunk in that render.
        EXPECT_NEAR(flake.fSize, start * std::pow(0.985f, n), 1e-4) << n;
        EXPECT_NEAR(flake.fAlpha, 1.0f - std::pow(0.9f, n), 1e-5) << n;
        EXPECT_EQ(scene->pBatch->cols()[static_cast<size_t>(flake.pQ.iFirstVertex)].a,
                  static_cast<int>(std::floor(flake.fAlpha * 255.0f)));
        EXPECT_NEAR(Vertex(flake.pQ, 1).x - Vertex(flake.pQ, 0).x, 2 * flake.fSize, 1e-3);
    }
}

TEST_F(WeatherGoalsTest, NetsWaveNinetyFourStepsTheTopSettlesAtOnceTheBottomLeavesTwelve)
{
    scene->Pitch_CreateGoals();
    const float back = ZBLVisual::Pitch_GetTop() + 2 * ZBLVisual::RENDERYARDS(2.1f);
    EXPECT_FLOAT_EQ(scene->fTopGoalDests[3], back - 12);
    EXPECT_FLOAT_EQ(scene->fBottomGoalDests[0], ZBLVisual::Pitch_GetBottom() + ZBLVisual::RENDERYARDS(0.2f) - ZBLVisual::RENDERYARDS(2.2f));
    EXPECT_EQ(Vertex(scene->goalT, 0).y, back);
    EXPECT_EQ(scene->goalT.iLayersCreated, 8);
    // The scene starts with the top net at amplitude 1: one step, and it is still.
    scene->Pitch_RenderGoals();
    EXPECT_EQ(scene->iGoalAnim, 0);
    // Vertex 1 of layer k is a moving point of the top net, and four vertices to a layer put it at
    // 4 * k + 1.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(Vertex(scene->goalT, 4 * k + 1).y, scene->fTopGoalDests[static_cast<size_t>(k)], 1.0f);

    for (int net : {1, 2}) {
        scene->fAmplitude = 12;
        scene->iGoalAnim = net;
        int steps = 0;
        // The limit of 1000 steps makes a net that never settles fail the count below instead of
        // hanging the test.
        while (scene->iGoalAnim == net && steps < 1000) {
            scene->Pitch_RenderGoals();
            ++steps;
        }
        EXPECT_EQ(steps, 94) << net;
        // Net 1 goes back to 0 when it is done, while net 2 leaves 12 behind.
        EXPECT_EQ(scene->iGoalAnim, net == 1 ? 0 : 12);
    }
    // The bottom net's moving points are the back edge's: vertex 2 of column 0 and 3 of column 1.
    EXPECT_EQ(Vertex(scene->goalB, 16 + 2).y, Vertex(scene->goalB, 20 + 3).y);
    // A copy is needed, since the batch rewrites its own vertices. With 12 left in iGoalAnim a
    // further render must not move anything.
    const std::vector<host::Vector3> settled(scene->pBatch->vertices());
    scene->Pitch_RenderGoals();
    EXPECT_EQ(scene->pBatch->vertices(), settled);
    // Corner flags on the goal lines at 38 yards.
    EXPECT_FLOAT_EQ(Vertex(scene->tSprites[27].tQuad, 0).x, ZBLVisual::RENDERYARDS(38));
}

} // namespace
