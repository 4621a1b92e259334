/*
 * Draws a segmented progress bar and a carousel with the software renderer and compares the frames
 * with stored images, once in landscape and once in portrait. SetUp fixes the orientation, sizes
 * and installs the backend, empties the scene and builds a canvas, in that order. The test then
 * places widgets on that canvas, runs frames so that they are drawn, and passes the backend to the
 * comparison, whose file name carries the layout. The carousel is compared twice, at rest and
 * after a swipe.
 */
#include "support/GoldenImage.h"
#include "support/UiFixture.h"

#include "host/core/App.h"
#include "host/sdl/TextTextureCache.h"
#include "host/ui/Image.h"
#include "host/ui/ProceduralArt.h"
#include "ui/framework/CarouselList.h"
#include "ui/framework/SegmentedProgressBar.h"

#include <memory>
#include <string>

namespace {

std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

} // namespace

// A test scene's progress bar and carousel drawn by the software renderer, in each layout.
class WidgetsScreenshotTest : public UiFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The parameter is true for portrait, so it is inverted here; the flag then picks the
        // backend size, the carousel radius and the image suffix.
        landscape = !GetParam();
        if (!landscape) host::Screen::SetOrientation(host::ScreenOrientation::Portrait);
        backend = std::make_unique<host::SoftwareRenderBackend>(landscape ? 960 : 540, landscape ? 540 : 960);
        ASSERT_TRUE(backend->IsValid());
        host::UiSystem::Install(backend.get());
        host::GameObject::DestroyAll();
        canvasRect = host::RectTransform::CreateObject("Canvas");
        canvasRect->gameObject()->AddComponent<host::Canvas>()->UpdateRootRect();
    }
    // The backend is a member and outlives this call, so the UI system lets go of it before the
    // test object destroys it.
    void TearDown() override
    {
        UiFixture::TearDown();
        host::UiSystem::Uninstall();
        host::TextTextureCache::Clear();
        host::ProceduralArt::Clear();
    }
    void ExpectMatchesGolden(const std::string& name)
    {
        golden::ExpectMatchesGolden(*backend, GoldenDir(), name + (landscape ? "-landscape" : "-portrait") + ".png");
    }

    bool landscape = true;
    std::unique_ptr<host::SoftwareRenderBackend> backend;
};

TEST_P(WidgetsScreenshotTest, AProgressBarAndACarouselMatchTheirStoredImages)
{
    const float w = canvasRect->rect().width;
    auto* bar = Box("Bar", nullptr, w / 2 - 230, 120, 460, 40)->gameObject()->AddComponent<SegmentedProgressBar>();
    // Segments are 70 wide and start 78 apart, so the sixth spans 390 to 460 and ends flush with
    // the bar's width.
    for (int i = 0; i < 6; ++i)
        bar->_segments.push_back(ImageBox(("Segment " + std::to_string(i)).c_str(), bar->gameObject(), i * 78.0f, 0, 70, 40));
    bar->SetProgress(2, 4);
    host::App::RunFrames(2);
    ExpectMatchesGolden("progress-bar");

    auto* carousel = Box("Carousel", nullptr, w / 2, 600, 0, 0)->gameObject()->AddComponent<CarouselList>();
    carousel->m_controlMethod = CarouselList::CarouselControl::Swipe;
    carousel->m_radius = landscape ? 600 : 360;
    carousel->m_speed = 360;
    carousel->m_fakePerspective = true;
    carousel->maxScale = 1.4f;
    carousel->minScale = 0.5f;
    carousel->hardMinScale = 0.5f;
    const host::Color colours[] = {{0.9f, 0.2f, 0.2f}, {0.2f, 0.7f, 0.3f}, {0.2f, 0.4f, 0.9f}, {0.95f, 0.8f, 0.2f}, {0.6f, 0.3f, 0.8f}};
    for (int i = 0; i < 5; ++i) {
        host::Image* item = ImageBox(("Card " + std::to_string(i)).c_str(), nullptr, 0, 0, 200, 260);
        item->rectTransform()->SetPivot({0.5f, 0.5f});  // scaled about its middle
        item->SetColor(colours[i]);
        carousel->AddItem(item->gameObject());
    }
    host::App::RunFrames(2);
    ExpectMatchesGolden("carousel-rest");
    // A quick swipe to the right brings the next card to the front.
    host::Input::InjectPointerDown({w / 4, 300});
    host::App::Step();
    host::Input::InjectPointerUp({w / 4 + 120, 300});
    // The f == 0 case forces one step, so the release is handled before rotating is read; without
    // it the loop could end before the turn begins. The cap of 120 steps keeps a carousel that
    // does not settle from hanging the test.
    for (int f = 0; f < 120 && (f == 0 || carousel->rotating); ++f) host::App::Step();
    EXPECT_EQ(carousel->GetFocusedItem(), carousel->GetItem(1));
    ExpectMatchesGolden("carousel-turned");
}

INSTANTIATE_TEST_SUITE_P(Orientations, WidgetsScreenshotTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Portrait" : "Landscape"; });
