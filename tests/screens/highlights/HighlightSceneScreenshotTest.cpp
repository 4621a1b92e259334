/*
 * Plays the highlight test scene with a fixed random seed and compares rendered frames with stored
 * images, once in landscape and once in portrait. The same script object is used throughout: first
 * its own opening clip, then a goal clip run on to its celebration, then a new scene in snow.
 * Since the steps share one random sequence, adding or reordering them can change the later
 * images.
 */
#include "support/GoldenImage.h"
#include "support/UiFixture.h"

#include "host/core/App.h"
#include "host/core/Screen.h"
#include "host/sdl/TextTextureCache.h"
#include "host/ui/UiSystem.h"
#include "screens/highlights/NewBehaviourScript.h"

#include <string>

// The test screen's seeded scene through its own full-screen camera: its first clip at three
// steps, a goal's celebration, and the scene rebuilt in snow.
namespace {

// The stored images are found beside this source file through the path it was compiled with.
std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

class HighlightSceneScreenshotTest : public UiFixture, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override
    {
        UiFixture::TearDown();
        host::UiSystem::Uninstall();
        host::TextTextureCache::Clear();
    }

    // Frames until `done` (or the limit).
    static void FramesUntil(const std::function<bool()>& done, int limit)
    {
        // The condition is tested before each step, so a state already reached runs no frame. The
        // limit ends the wait if the state is not reached.
        for (int i = 0; i < limit && !done(); ++i) host::App::Step();
    }
};

TEST_P(HighlightSceneScreenshotTest, ClipsCelebrationAndSnowMatchStoredImages)
{
    const bool portrait = GetParam();
    if (portrait) host::Screen::SetOrientation(host::ScreenOrientation::Portrait);
    host::SoftwareRenderBackend backend(portrait ? 1080 : 1920, portrait ? 1920 : 1080);
    ASSERT_TRUE(backend.IsValid());
    host::UiSystem::Install(&backend);
    canvas->UpdateRootRect();
    host::Random::InitState(55);
    // As the scene starts in a process that has watched no match.
    ZBLData::MaxCameraExtentY = 74.0f;
    const std::string layout = portrait ? "-portrait.png" : "-landscape.png";

    auto* script = host::GameObject::Create("Highlight Test")->AddComponent<NewBehaviourScript>();
    // One step lets the new component start and build its scene, which the next line requires.
    host::App::Step();
    ASSERT_TRUE(script->tZBLVisual);
    for (const auto& [step, name] : {std::pair<int, const char*>{1, "clip-start"}, {60, "clip-middle"}, {120, "clip-late"}}) {
        SCOPED_TRACE(name);
        ZBLVisual& scene = *script->tZBLVisual;
        // Steps 1, 60 and 120 give 1.19, 71.99 and 143.99. The 0.01 taken off keeps float rounding
        // from costing one extra frame.
        const float reached = 1.2f * static_cast<float>(step) - 0.01f;
        FramesUntil([&scene, reached] { return scene.fProgress >= reached || !scene.IsActive(); }, 400);
        golden::ExpectMatchesGolden(backend, GoldenDir(), std::string(name) + layout);
    }

    // A goal clip to its celebration.
    std::vector<HighlightsDB::THDBEntry> goals = script->tDB.Search(HighlightsDB::Goal, 255, 255, 255);
    ASSERT_FALSE(goals.empty());
    script->LoadRandom(goals);
    ZBLVisual& scene = *script->tZBLVisual;
    scene.bShowCelebration = true;
    FramesUntil([&scene] { return scene.fCutSceneTime > 0.0f && scene.fCutSceneTime < 100.0f; }, 2000);
    // The wait also ends at its limit, so this tells a clip that did not get there from a mere
    // difference in the image.
    EXPECT_GT(scene.fCutSceneTime, 0.0f) << "the clip reaches its celebration";
    golden::ExpectMatchesGolden(backend, GoldenDir(), "celebration" + layout);

    // The old scene is destroyed before the snow one is created, and from here on the scene
    // reference taken above is not used.
    script->tZBLVisual->Destroy();
    script->Create(ZBLData::EWeather::Snow, true);
    script->LoadRandom(script->tDB.Search(HighlightsDB::Goal, 1, 255, 255));
    host::App::RunFrames(40);
    golden::ExpectMatchesGolden(backend, GoldenDir(), "snow" + layout);
}

INSTANTIATE_TEST_SUITE_P(Orientations, HighlightSceneScreenshotTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

} // namespace
