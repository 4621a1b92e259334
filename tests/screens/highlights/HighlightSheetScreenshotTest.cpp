/*
 * Draws the generated highlight art as one contact sheet and compares it with a stored image per
 * orientation. Four pitch scenes, each on its own layer with its own camera, fill the upper half.
 * The kits and ball frames share one further layer and camera below. Scenes and batches are built
 * first and kept in the fixture, because the cameras draw them only when the frames run at the
 * end.
 */
#include "support/GoldenImage.h"
#include "support/UiFixture.h"

#include "host/core/Screen.h"
#include "host/sdl/TextTextureCache.h"
#include "host/ui/OrthoCamera.h"
#include "host/ui/UiSystem.h"
#include "match/ZBLData.h"
#include "screens/highlights/Colourizer.h"
#include "screens/highlights/Pitch.h"
#include "screens/highlights/ZBLVisual.h"

#include <array>
#include <memory>
#include <vector>

// The generated art through the scene's cameras: four pitches (each pattern and weather, stands
// in a home colour, nets waving, rain and snow falling), then every kit in two colour sets with a
// player in each direction and the ball's spin frames.
namespace {

std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

using host::Color32;
using Kit = std::array<Color32, ZBLData::EKitColours::Count>;

// Must stay clear of layers 9 to 12, which the four pitches use, or the cameras would show each
// other's content.
constexpr int kSpriteLayer = 20;

// The five colours of a set line up by position with the five marker hues in PlayerPage.
const Kit kSets[2] = {
    {Color32{200, 20, 30, 255}, Color32{250, 250, 250, 255}, Color32{250, 250, 250, 255}, Color32{200, 20, 30, 255}, Color32{200, 20, 30, 255}},
    {Color32{20, 60, 170, 255}, Color32{250, 210, 0, 255}, Color32{250, 210, 0, 255}, Color32{20, 60, 170, 255}, Color32{20, 60, 170, 255}},
};

// A page of the in-game elements with hair, skin and two kits pasted in, as the scene builds it.
TSpritePage PlayerPage(int kit)
{
    TSpritePage page = TSpritePage::Load("ZBL/INGAME", 1440, false);
    // Null pixels mean the image is pasted as stored; otherwise the recoloured pixels take its
    // place, and the image still supplies the height.
    const auto paste = [&page](const std::string& name, int rows, const std::vector<Color32>* pixels) {
        auto image = TSpritePage::LoadTexture(name + "/Image");
        if (!image) return;
        // New elements are appended at the current count, so the order of the pastes fixes the
        // indices that Players uses. After 28 in-game elements, with 240 to a block, short hair
        // starts at 28, long hair at 268, skin at 508 and the two kits at 748 and 988.
        page.iElementCount += page.LoadTo(name, page.iElementCount, static_cast<float>(rows), pixels ? *pixels : image->GetPixels32(),
                                          image->Height());
    };
    paste("ZBL/KITS/HAIR", 70, nullptr);
    paste("ZBL/KITS/HAIRLONG", 130, nullptr);
    paste("ZBL/KITS/SKIN", 190, nullptr);
    const int hues[5] = {0, 85, 169, 127, 182};
    for (int set = 0; set < 2; ++set) {
        std::vector<Colourizer::TColourizer> list;
        // Marker hue c is replaced by colour c of the set, with a hue tolerance of 3. The buffer
        // pointer stays null because the whole image goes through Colourize_Image, which returns
        // the new pixels.
        for (int c = 0; c < 5; ++c) list.push_back({hues[c], 3, kSets[set][static_cast<size_t>(c)], nullptr});
        auto image = TSpritePage::LoadTexture(ZBLData::KitFilename(kit) + "/Image");
        if (!image) continue;
        const std::vector<Color32> coloured = Colourizer::Colourize_Image(*image, list);
        paste(ZBLData::KitFilename(kit), set == 0 ? 440 : 730, &coloured);
    }
    return page;
}

class HighlightSheetScreenshotTest : public UiFixture, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override
    {
        // Scenes and batches go before the pitch and the fixture's own world. The pitch meshes are
        // static, so without the resets they would carry over into the next orientation.
        scenes.clear();
        batches.clear();
        Pitch::Destroy();
        Pitch::pPitchMesh.reset();
        Pitch::pLinesMesh.reset();
        UiFixture::TearDown();
        host::UiSystem::Uninstall();
        host::TextTextureCache::Clear();
    }

    host::OrthoCamera* Camera(float x, float y, float w, float h, int layer, float size, host::Vector3 at)
    {
        auto* camera = Box("Camera", nullptr, x, y, w, h)->gameObject()->AddComponent<host::OrthoCamera>();
        // One bit per layer, so the camera sees just the layer it is given: layer 9 gives a mask
        // of 512.
        camera->cullingMask = 1u << layer;
        camera->orthographicSize = size;
        camera->position = at;
        camera->clearColor = {0, 0.6f, 0, 1};
        return camera;
    }

    // A pitch with its stands, goals and weather on its own layer, drawn after `steps` frames.
    void PitchScene(int layer, ZBLData::EWeather weather, ZBLData::EPitch pattern, Color32 home, int steps)
    {
        Pitch::Create(layer, static_cast<int>(weather), static_cast<int>(pattern), home);
        auto scene = std::make_unique<ZBLVisual>();
        scene->pBatch->go()->SetLayer(layer);
        // The sprite page must be loaded and set as the batch's texture before the goals and
        // weather are built from it.
        scene->pSpritePage = TSpritePage::Load("ZBL/INGAME", 0, false);
        scene->pBatch->SetTexture(scene->pSpritePage.tex);
        scene->Pitch_CreateGoals();
        if (weather == ZBLData::EWeather::Rain) scene->Rain_Init();
        if (weather == ZBLData::EWeather::Snow) scene->Snow_Init();
        scene->fAmplitude = 12;
        scene->iGoalAnim = 1;
        // Each pass stands for one frame and fills the sort list afresh, so nets, rain and snow
        // move on by the given number of steps before the picture is taken.
        for (int step = 0; step < steps; ++step) {
            QuadBatch& batch = *scene->pBatch;
            // The second argument is the sort key. The shadow-side quads and the nets get separate
            // keys, such as -1310 and -1300 here, so their order does not depend on the order of
            // these calls.
            batch.Quad_AddToSorted(scene->goalTs, -1310);
            batch.Quad_AddToSorted(scene->goalT, -1300);
            batch.Quad_AddToSorted(scene->goalBs, -2300);
            batch.Quad_AddToSorted(scene->goalB, 1360);
            // The flags are sprites 24 to 27; the first two sort with the far goal at -1200, the
            // last two with the near one at 1300.
            for (int flag = 0; flag < 4; ++flag) batch.Quad_AddToSorted(scene->tSprites[static_cast<size_t>(24 + flag)].tQuad, flag < 2 ? -1200 : 1300);
            batch.Batch_SortList();
            if (weather == ZBLData::EWeather::Rain) scene->Rain_Render();
            if (weather == ZBLData::EWeather::Snow) scene->Snow_Render();
            scene->Pitch_RenderGoals();
            batch.Batch_AddSorted();
            batch.Apply();
        }
        scenes.push_back(std::move(scene));
    }

    // Every kit in both colour sets: a row of eight players, one a direction, and the ball's frames.
    void Players()
    {
        for (int kit = 0; kit < ZBLData::KitCount; ++kit) {
            TSpritePage page = PlayerPage(kit);
            // Room for exactly 64 quads: two sets of eight players with four quads each. A further
            // layer per player needs a larger batch.
            auto batch = std::make_unique<QuadBatch>(64, kSpriteLayer);
            batch->SetTexture(page.tex);
            // Sized in advance so that the references handed to the batch stay valid until the
            // sorted quads have been added.
            std::vector<TQuadEle> groups(16);
            for (int set = 0; set < 2; ++set)
                for (int d = 0; d < 8; ++d) {
                    TQuadEle& q = groups[static_cast<size_t>(set * 8 + d)];
                    batch->Quad_Create(q, 4);
                    // The same running frame in each direction, as consecutive directions lie 8
                    // elements apart.
                    const int frame = ZBLData::RUN_0_2 + 8 * d;
                    // Skips the 28 in-game elements and three blocks of 240 for two hair styles
                    // and skin: 748 for the first set, 988 for the second.
                    const int kitBase = 28 + 240 * 3 + 240 * set;
                    // Sixteen players stand 55 apart, from x = -440 to 385, and each kit's row
                    // lies 62 below the one before.
                    const host::Vector3 at(static_cast<float>(-440 + (set * 8 + d) * 55), static_cast<float>(220 - kit * 62), 0);
                    // The second argument counts vertices, four to a quad, so 0, 4, 8 and 12 are
                    // the skewed shadow, the kit, the skin and the hair.
                    batch->SetQuadVertsSkew(q, 0, at, page.GetElement(kitBase + frame), 20);
                    batch->SetQuadEleColours(q, 0, {0, 0, 0, 128}, 1);
                    const host::Vector3 body(at.x, at.y, 0);
                    batch->SetQuadVerts(q, 4, body, page.GetElement(kitBase + frame));
                    // The skin block starts at 28 + 480 = 508, after both hair blocks.
                    batch->SetQuadVerts(q, 8, body, page.GetElement(28 + 480 + frame));
                    batch->SetQuadEleColours(q, 8, {200, 150, 110, 255}, 1);
                    // Even directions take the short hair at 28 and odd ones the long hair at 268,
                    // so both styles appear in each set.
                    batch->SetQuadVerts(q, 12, body, page.GetElement(28 + (d % 2) * 240 + frame));
                    batch->SetQuadEleColours(q, 12, {90, 60, 30, 255}, 1);
                    // Lower rows have a smaller y and so a larger key, which sorts them after the
                    // rows above.
                    batch->Quad_AddToSorted(q, -static_cast<int>(at.y));
                }
            batch->Batch_SortList();
            batch->Batch_AddSorted();
            batch->Apply();
            batches.push_back(std::move(batch));
        }
        // The ball's eleven spin frames along the bottom.
        TSpritePage page = TSpritePage::Load("ZBL/INGAME", 0, false);
        auto balls = std::make_unique<QuadBatch>(11, kSpriteLayer);
        balls->SetTexture(page.tex);
        std::vector<TQuadEle> groups(11);
        for (int spin = 0; spin <= 10; ++spin) {
            TQuadEle& q = groups[static_cast<size_t>(spin)];
            balls->Quad_Create(q, 1);
            // Elements 4 to 14 are the spin frames, set 40 apart from x = -300 to 100, each turned
            // by 0.3 more than the last.
            balls->SetQuadVertsRotScale(q, 0, host::Vector3(-300.0f + spin * 40.0f, -280.0f, 0), page.GetElement(4 + spin), 0.3f * spin, 14.0f);
            balls->Quad_AddToSorted(q, spin);
        }
        balls->Batch_SortList();
        balls->Batch_AddSorted();
        balls->Apply();
        batches.push_back(std::move(balls));
    }

    // These own what the cameras draw, so they must live until the frames have run; TearDown
    // empties them.
    std::vector<std::unique_ptr<ZBLVisual>> scenes;
    std::vector<std::unique_ptr<QuadBatch>> batches;
};

TEST_P(HighlightSheetScreenshotTest, PitchesKitsAndBallMatchStoredImages)
{
    const bool portrait = GetParam();
    if (portrait) host::Screen::SetOrientation(host::ScreenOrientation::Portrait);
    const float width = portrait ? 1080 : 1920, height = portrait ? 1920 : 1080;
    host::SoftwareRenderBackend backend(static_cast<int>(width), static_cast<int>(height));
    ASSERT_TRUE(backend.IsValid());
    host::UiSystem::Install(&backend);
    canvas->UpdateRootRect();
    // The seed is set before any scene is built, so the random numbers drawn while building and
    // stepping them repeat from run to run.
    host::Random::InitState(54);

    const ZBLData::EWeather weathers[4] = {ZBLData::EWeather::Fine, ZBLData::EWeather::Rain, ZBLData::EWeather::Fine, ZBLData::EWeather::Snow};
    const ZBLData::EPitch patterns[4] = {ZBLData::EPitch::Squares, ZBLData::EPitch::Lines, ZBLData::EPitch::Circles, ZBLData::EPitch::Circles};
    const Color32 homes[4] = {{220, 20, 20, 255}, {20, 60, 200, 255}, {20, 160, 60, 255}, {240, 200, 0, 255}};
    // Landscape: four pitches across the top half; portrait: two by two.
    const float cellW = portrait ? width / 2 : width / 4, cellH = portrait ? height / 4 : height / 2;
    for (int i = 0; i < 4; ++i) {
        const float x = portrait ? (i % 2) * cellW : i * cellW;
        // In portrait the cells are 540 by 480 and start at y = 1440 for the first pair and 960
        // for the second, which leaves the lower half to the players.
        const float y = portrait ? height - (i / 2 + 1) * cellH : height - cellH;
        // Layers 9 to 12, stepped 30, 40, 50 and 60 times, so the scenes are caught at different
        // moments.
        PitchScene(9 + i, weathers[i], patterns[i], homes[i], 30 + 10 * i);
        Camera(x, y, cellW, cellH, 9 + i, 1900, {0, 0, -10});
    }
    Players();
    // Wide enough for a row of sixteen players either way.
    Camera(0, 0, width, height / 2, kSpriteLayer, portrait ? 430 : 300, {-25, -30, -10});
    host::App::RunFrames(2);
    golden::ExpectMatchesGolden(backend, GoldenDir(), portrait ? "sheet-portrait.png" : "sheet-landscape.png");
}

// False is landscape and true is portrait; the lambda puts that word in the test's name in place
// of an index.
INSTANTIATE_TEST_SUITE_P(Orientations, HighlightSheetScreenshotTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

} // namespace
