/*
 * Draws the panel test scene with a software renderer and compares it with stored images, once in
 * the middle of a transition and once at rest. The scene is advanced by counted frames, so each
 * picture is taken at the same point of the animation on every run. The backend is installed
 * before the scene is built, and the checks on the input lock confirm that the moment is the
 * intended one.
 */
#include "PanelTestScene.h"
#include "support/GoldenImage.h"
#include "support/UiFixture.h"

#include "host/sdl/TextTextureCache.h"
#include "host/ui/ProceduralArt.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/UIManager.h"

namespace {

// Built from the path this source was compiled under; when that path is absolute, the working
// directory does not matter.
std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

} // namespace

class PanelSceneScreenshotTest : public UiFixture, public ::testing::WithParamInterface<bool> {
protected:
    // The text and art caches are reached through static calls and would outlast the test, so they
    // are emptied before the next orientation runs.
    void TearDown() override
    {
        UiFixture::TearDown();
        host::UiSystem::Uninstall();
        host::TextTextureCache::Clear();
        host::ProceduralArt::Clear();
    }
};

// The scene comes up, then the club screen replaces the squad screen while the question pop-up
// grows in front: drawn halfway and once everything has come to rest.
TEST_P(PanelSceneScreenshotTest, MidTransitionAndAtRestMatchStoredImages)
{
    // The parameter is true for portrait, which swaps the 960 by 540 target to 540 by 960.
    const bool landscape = !GetParam();
    if (!landscape) host::Screen::SetOrientation(host::ScreenOrientation::Portrait);
    host::SoftwareRenderBackend backend(landscape ? 960 : 540, landscape ? 540 : 960);
    ASSERT_TRUE(backend.IsValid());
    host::UiSystem::Install(&backend);
    host::GameObject::DestroyAll();  // the fixture's canvas: the scene brings its own

    PanelTestScene scene = PanelTestScene::Build(landscape);
    host::App::Step();
    scene.news->BringIn();
    // Long enough for the first slide to finish, so the lock must be open again before the next
    // screens are brought in.
    host::App::RunFrames(40);
    EXPECT_FALSE(scene.lock->InputLocked());

    scene.club->BringIn();
    scene.question->BringIn();
    host::App::RunFrames(12);
    EXPECT_TRUE(scene.lock->InputLocked()) << "touches wait while the screens move";
    EXPECT_TRUE(scene.club->IsTransitioning());
    // Part of the file name, as in "panels-moving-portrait.png", so each orientation has its own
    // pair of images.
    const std::string orientation = landscape ? "landscape" : "portrait";
    golden::ExpectMatchesGolden(backend, GoldenDir(), "panels-moving-" + orientation + ".png");

    host::App::RunFrames(40);
    EXPECT_FALSE(scene.lock->InputLocked());
    EXPECT_TRUE(scene.manager->IsPopUpActive());
    // Club and squad share a group, so bringing in the one has put the other away.
    EXPECT_FALSE(scene.squad->IsActive());
    golden::ExpectMatchesGolden(backend, GoldenDir(), "panels-rest-" + orientation + ".png");
}

INSTANTIATE_TEST_SUITE_P(Orientations, PanelSceneScreenshotTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });
