/*
 * Measures what a highlight frame costs by replaying a recorded goal through the match visuals and
 * timing it by hand. RunScene builds the camera, pitch, sprite page and batch, then for each
 * iteration blends the clip's positions, fills and sorts the quad batch, and steps the app. The
 * batch must be applied before the step, and the clip moves on only after its current frame has
 * been read. Two clocks share one start: one stops after the batch work, the other after the whole
 * frame, and both end up as counters beside the library's own time.
 */
#include <benchmark/benchmark.h>

#include "host/core/App.h"
#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/core/Screen.h"
#include "host/sdl/SdlRenderBackend.h"
#include "host/ui/Canvas.h"
#include "host/ui/OrthoCamera.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiSystem.h"
#include "match/HighlightsDB.h"
#include "match/Replay.h"
#include "screens/highlights/Colourizer.h"
#include "screens/highlights/Pitch.h"
#include "screens/highlights/ZBLVisual.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A duration held in double keeps the fraction: 16,700 microseconds give 16.7, where a cast to
// whole milliseconds would give 16.
double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The in-game page with the skin and one colourised kit pasted in, as the scene's page holds them.
TSpritePage ScenePage()
{
    TSpritePage page = TSpritePage::Load("ZBL/INGAME", 1440, false);
    const std::vector<Colourizer::TColourizer> kit{{0, 3, {200, 20, 30, 255}, nullptr}, {85, 3, {250, 250, 250, 255}, nullptr},
                                                   {169, 3, {250, 250, 250, 255}, nullptr}, {127, 3, {200, 20, 30, 255}, nullptr},
                                                   {182, 3, {200, 20, 30, 255}, nullptr}};
    // Skin goes in before the kit, and the element bases in RunScene count on that order. The row
    // count also picks the treatment: the sheet with 440 rows is recoloured, the other keeps its
    // own pixels.
    for (const auto& [name, rows] : {std::pair<const char*, int>{"ZBL/KITS/SKIN", 190}, {"ZBL/KITS/HOOPS", 440}}) {
        auto image = TSpritePage::LoadTexture(std::string(name) + "/Image");
        if (!image) continue;
        const std::vector<host::Color32> pixels = rows == 440 ? Colourizer::Colourize_Image(*image, kit) : image->GetPixels32();
        // The element count is both the place where a sheet starts and the running total, so the
        // second sheet lands directly after the first.
        page.iElementCount += page.LoadTo(name, page.iElementCount, static_cast<float>(rows), pixels, image->Height());
    }
    return page;
}

// Full-screen frames of the highlight scene through its camera with the software renderer: the
// pitch, lines, stands, goals, 22 four-layer players and the ball moved by a goal clip's frames,
// with rain for half the frames and snow for the rest. Every frame should take at most 16.7 ms.
void RunScene(benchmark::State& state, bool landscape)
{
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    host::GameObject::DestroyAll();
    host::App::Reset();
    host::Screen::Reset();
    host::Screen::SetOrientation(landscape ? host::ScreenOrientation::LandscapeLeft : host::ScreenOrientation::Portrait);
    host::SoftwareRenderBackend software(landscape ? 1920 : 1080, landscape ? 1080 : 1920);
    // The UI is installed after App::Reset, which drops the frame hooks; in the other order the
    // steps below would draw nothing.
    host::UiSystem::Reset();
    host::UiSystem::Install(&software);
    host::Random::InitState(54);

    host::RectTransform* root = host::RectTransform::CreateObject("Canvas");
    root->gameObject()->AddComponent<host::Canvas>()->UpdateRootRect();
    host::RectTransform* view = host::RectTransform::CreateObject("ZBL CAMERA", root->gameObject());
    view->SetAnchors({0, 0}, {1, 1});
    view->SetSizeDelta({0, 0});
    auto* camera = view->gameObject()->AddComponent<host::OrthoCamera>();
    camera->orthographicSize = 480;
    // The mask has just this layer's bit set, so the pitch below is created on the same layer.
    camera->cullingMask = 1u << ZBLData::iZBLVisualLayer;
    camera->clearColor = {0, 0.6f, 0, 1};
    camera->position = {0, 0, -10};

    Pitch::Create(ZBLData::iZBLVisualLayer, 0, 0, {200, 20, 30, 255});
    ZBLVisual scene;
    scene.cam = camera;
    scene.pSpritePage = ScenePage();
    QuadBatch& batch = *scene.pBatch;
    batch.SetTexture(scene.pSpritePage.tex);
    scene.Pitch_CreateGoals();
    scene.Rain_Init();
    scene.Snow_Init();
    // First element of the skin and of the kit in the page from ScenePage. A player's animation
    // frame is added to both, so frame 5 reads elements 33 and 273.
    const int skinBase = 28, kitBase = 28 + 240;

    const HighlightsDB db = HighlightsDB::Load();
    const std::vector<HighlightsDB::THDBEntry> goals = db.Search(HighlightsDB::Goal, 255, 255, 255);
    // Just the first goal found is played. An empty search and a clip that fails to load both
    // leave this empty and end in the skip below.
    std::optional<Replay> clip = goals.empty() ? std::nullopt : Replay::Load("ZBL/HDB/" + goals[0].sName);
    if (!clip) {
        state.SkipWithError("no goal clip in the packed folder");
        return;
    }
    std::vector<double> frames;
    double batchMicros = 0;
    float progress = 0;
    int frame = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        // The advance at the end of the loop clamps to this same last value, so it is reached
        // exactly. With 100 frames, 98.4 + 1.2 is cut to 99, that frame is shown, and the next one
        // starts again at 0.
        if (progress >= static_cast<float>(clip->iFrameCount - 1)) {
            progress = 0;
            clip->SetCurrent(0);
        }
        const Replay::TReplayFrame& cur = clip->current;
        const Replay::TReplayFrameDelta& d = clip->GetNextDelta(progress);
        // The fraction of the way to the next recorded frame: progress 3.6 gives 0.6. A player at
        // 100 with a step of 10 is then drawn at (100 + 6) * 1.875 = 198.75.
        const float f = progress - static_cast<float>(static_cast<int>(progress));
        for (int i = 0; i < Replay::PlayerCount; ++i) {
            const Replay::TReplayObj& p = cur.tPlayers[static_cast<size_t>(i)];
            const Replay::TReplayObjDelta& step = d.tPlayers[static_cast<size_t>(i)];
            const float x = (p.iPX + f * step.iPX) * 1.875f, y = (p.iPZ + f * step.iPZ) * 1.875f;
            TQuadEle& q = scene.tSprites[static_cast<size_t>(i)].tQuad;
            const SpritePageElement& kit = scene.pSpritePage.GetElement(kitBase + p.iAnimFrame);
            // The four layers share one quad element, at vertex offsets 0, 4, 8 and 12: a skewed
            // copy of the kit sprite, the upright kit, then two skin layers.
            batch.SetQuadVertsSkew(q, 0, host::Vector3(x, y, 0), kit, 20);
            batch.SetQuadVerts(q, 4, host::Vector3(x, y, 0), kit);
            batch.SetQuadVerts(q, 8, host::Vector3(x, y, 0), scene.pSpritePage.GetElement(skinBase + p.iAnimFrame));
            batch.SetQuadVerts(q, 12, host::Vector3(x, y, 0), scene.pSpritePage.GetElement(skinBase + p.iAnimFrame));
            // The sort key falls as y rises (198.75 gives -198), so players are ordered by their
            // place on the pitch and not by index.
            batch.Quad_AddToSorted(q, -static_cast<int>(y));
        }
        const float bx = (cur.tBall.iPX + f * d.tBall.iPX) * 1.875f, by = (cur.tBall.iPZ + f * d.tBall.iPZ) * 1.875f;
        // The direction counts 2048 to half a turn: 1024 becomes about 1.571 radians, a quarter
        // turn.
        batch.SetQuadVertsRotScale(scene.tSprites[22].tQuad, 0, host::Vector3(bx, by, 0),
                                   scene.pSpritePage.GetElement(ZBLData::BALLFRAME000 + cur.tBall.iAnimFrame), cur.tBall.iDir * 3.14159f / 2048, 5.6f);
        batch.Quad_AddToSorted(scene.tSprites[22].tQuad, -static_cast<int>(by));
        // The goal parts have fixed keys on the same scale as the players' negated y, so they sort
        // among the players: 1360 stands level with y = -1360.
        batch.Quad_AddToSorted(scene.goalTs, -1310);
        batch.Quad_AddToSorted(scene.goalT, -1300);
        batch.Quad_AddToSorted(scene.goalBs, -2300);
        batch.Quad_AddToSorted(scene.goalB, 1360);
        // Sorting comes after the last Quad_AddToSorted of the frame and before Batch_AddSorted,
        // which takes the sorted list.
        batch.Batch_SortList();
        if (frame < static_cast<int>(state.max_iterations / 2)) scene.Rain_Render();
        else scene.Snow_Render();
        scene.Pitch_RenderGoals();
        batch.Batch_AddSorted();
        batch.Apply();
        // Covers the blending, sorting and batch filling up to here, without the camera move and
        // the app's step.
        batchMicros += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        // The camera closes a quarter of its distance to the ball each frame: from 0 towards a
        // ball at 400 it goes to 100, then 175.
        camera->position = {(bx + 3 * camera->position.x) * 0.25f, (by + 3 * camera->position.y) * 0.25f, -10};
        progress = std::min(progress + 1.2f, static_cast<float>(clip->iFrameCount - 1));
        // The reference to the clip's current frame was last used above; from here on it may show
        // the next frame's values.
        clip->ProgressTo(progress);
        host::App::Step();
        frames.push_back(Millis(Clock::now() - start));
        ++frame;
    }
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double ms : sorted) sum += ms;
    state.counters["mean_ms"] = sorted.empty() ? 0 : sum / static_cast<double>(sorted.size());
    // With 240 frames this is index 237, the third slowest, so two slower frames can hide behind
    // it; slowest_ms shows the worst.
    state.counters["p99_ms"] = sorted.empty() ? 0 : sorted[sorted.size() * 99 / 100];
    state.counters["slowest_ms"] = sorted.empty() ? 0 : sorted.back();
    state.counters["batch_us"] = frames.empty() ? 0 : batchMicros / static_cast<double>(frames.size());
    batch.Destroy();
    Pitch::Destroy();
    // The meshes are static members of Pitch and would otherwise outlive this run into the next
    // orientation's.
    Pitch::pPitchMesh.reset();
    Pitch::pLinesMesh.reset();
    host::GameObject::DestroyAll();
    host::UiSystem::Uninstall();
    host::App::Reset();
    host::Screen::Reset();
}

void BM_HighlightSceneFrameLandscape(benchmark::State& state) { RunScene(state, true); }
void BM_HighlightSceneFramePortrait(benchmark::State& state) { RunScene(state, false); }

// The fixed count also sets the weather: frames 0 to 119 have rain, 120 to 239 snow.
BENCHMARK(BM_HighlightSceneFrameLandscape)->Iterations(240)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HighlightSceneFramePortrait)->Iterations(240)->Unit(benchmark::kMillisecond);

} // namespace
