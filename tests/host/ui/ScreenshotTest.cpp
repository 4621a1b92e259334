/*
 * Builds a demo screen from the toolkit's widgets, renders it in software and compares the result
 * with stored images in both orientations. Each test installs a backend, builds the scene under
 * the fixture's canvas, runs frames so layout and drawing take place, then reads pixels back. A
 * few pixels are checked directly besides the whole-image comparison. A second test turns the
 * screen while the scene is live and expects the same backend to follow.
 */
#include "support/GoldenImage.h"
#include "support/UiFixture.h"

#include "host/sdl/SdlRenderBackend.h"
#include "host/sdl/TextTextureCache.h"
#include "host/ui/Button.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/Mask.h"
#include "host/ui/ProceduralArt.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

using host::Color;
using host::Image;
using host::ProceduralArt;
using host::RectTransform;
using host::Text;
using host::Vector2;

namespace {

// The stored images sit beside this source, located through the path given to the compiler rather
// than the working directory.
std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

// The size delta is added to the anchor span and shared between both sides, so an inset of 24
// needs -48. Where the two anchors coincide on an axis, the size there is zero until the caller
// sets one.
RectTransform* Stretch(const char* name, host::GameObject* parent, Vector2 min, Vector2 max, Vector2 inset = {})
{
    RectTransform* rt = RectTransform::CreateObject(name, parent);
    rt->SetAnchors(min, max);
    rt->SetSizeDelta({-2 * inset.x, -2 * inset.y});
    return rt;
}

// Fills the parent except for 16 units left and right, and returns the text so callers can restyle
// it or change its rectangle.
Text* Label(host::GameObject* parent, const std::string& s, int size, host::TextAnchor align, Color c = Color::White())
{
    RectTransform* rt = Stretch("Label", parent, {0, 0}, {1, 1}, {16, 0});
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->SetText(s);
    t->SetFontSize(size);
    t->SetAlignment(align);
    t->SetColor(c);
    return t;
}

// A small screen of the kinds of widget the game's screens are made of: a title bar with a
// badge, rich text, kits and a face, a progress ring, a slider, a button and a league table in
// a scroll view. Anchors keep it usable in both orientations.
void BuildDemo(host::GameObject* canvas)
{
    const Color navy = Color::FromBytes(0x1B, 0x26, 0x3B);
    const Color blue = Color::FromBytes(0x2F, 0x6F, 0xD6);
    const Color gold = Color::FromBytes(0xF2, 0xB1, 0x34);
    auto panel = ProceduralArt::RoundedPanel(16);

    Image* background = Stretch("Background", canvas, {0, 0}, {1, 1})->gameObject()->AddComponent<Image>();
    background->SetColor(Color::FromBytes(0xEE, 0xF1, 0xF5));

    RectTransform* bar = Stretch("Title Bar", canvas, {0, 1}, {1, 1});
    // Both anchors lie on the canvas's top edge; with the pivot there too, the 140 units of height
    // hang downwards instead of straddling the edge.
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, 140});
    bar->gameObject()->AddComponent<Image>()->SetColor(navy);
    Text* title = Label(bar->gameObject(), "Northbay Rovers", 64, host::TextAnchor::MiddleLeft);
    // Leaves room for the badge, which ends at 24 + 120 = 144, plus a gap of 26.
    RectTransform::Of(title->gameObject())->SetOffsetMin({170, 0});
    title->SetFontStyle(Text::FontStyle::Bold);
    RectTransform* badge = RectTransform::CreateObject("Badge", bar->gameObject());
    badge->SetAnchors({0, 0.5f}, {0, 0.5f});
    badge->SetPivot({0, 0.5f});
    badge->SetAnchoredPosition({24, 0});
    badge->SetSizeDelta({120, 120});
    badge->gameObject()->AddComponent<Image>()->SetSprite(ProceduralArt::Badge(blue, gold));

    RectTransform* info = Stretch("Info", canvas, {0, 0.55f}, {0.5f, 1}, {24, 0});
    // Lowers the top edge by 160 to clear the 140-unit title bar with 20 to spare.
    info->SetOffsetMax({-24, -160});
    Text* news = Label(info->gameObject(),
                       "Won <color=#00BC00><b>3 - 1</b></color> at home. Next: <i>Harbour City</i> away, "
                       "<size=30>Saturday</size>.",
                       40, host::TextAnchor::UpperLeft, navy);
    // Removes the side inset that Label added, since the info area already has its own margins.
    RectTransform::Of(news->gameObject())->SetSizeDelta({0, 0});

    RectTransform* kits = Stretch("Kits", canvas, {0.5f, 0.55f}, {1, 1}, {24, 0});
    kits->SetOffsetMax({-24, -160});
    auto* row = kits->gameObject()->AddComponent<host::HorizontalLayoutGroup>();
    row->spacing = 16;
    // The art objects are given no size of their own, so the row must set both dimensions;
    // preserving the aspect keeps the pictures from being distorted by the cells they get.
    row->childControlWidth = row->childControlHeight = true;
    row->childAlignment = host::TextAnchor::MiddleCenter;
    const std::shared_ptr<host::Sprite> art[] = {
        ProceduralArt::Kit(blue, gold, ProceduralArt::KitPattern::Stripes),
        ProceduralArt::Kit(Color(0.8f, 0.1f, 0.1f), Color::White(), ProceduralArt::KitPattern::Hoops),
        ProceduralArt::Face(Color::FromBytes(0xE0, 0xB0, 0x8A), Color::FromBytes(0x3B, 0x26, 0x16)),
    };
    for (const auto& sprite : art) {
        Image* image = RectTransform::CreateObject("Art", kits->gameObject())->gameObject()->AddComponent<Image>();
        image->SetSprite(sprite);
        image->SetPreserveAspect(true);
    }
    RectTransform* ring = RectTransform::CreateObject("Ring", kits->gameObject());
    // The ring is two copies of one sprite: a pale one in full and, stretched over it, a blue one
    // showing only part of the circle.
    Image* ringBack = ring->gameObject()->AddComponent<Image>();
    ringBack->SetColor(Color(0.8f, 0.83f, 0.88f));
    ringBack->SetSprite(ProceduralArt::IconSprite(ProceduralArt::Icon::Ball, 128));
    ringBack->SetPreserveAspect(true);
    Image* fill = Stretch("Fill", ring->gameObject(), {0, 0}, {1, 1})->gameObject()->AddComponent<Image>();
    fill->SetSprite(ringBack->sprite());
    fill->SetPreserveAspect(true);
    fill->SetColor(blue);
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Radial360);
    fill->SetFillOrigin(2);
    // 0.65 of a full turn is 234 degrees, so the pale copy shows through in the remaining 126.
    fill->SetFillAmount(0.65f);

    // A button made of a tinted nine-slice panel, an icon and a label.
    RectTransform* button = RectTransform::CreateObject("Continue", canvas);
    button->SetAnchors({1, 0}, {1, 0});
    // Anchor and pivot share the bottom-right corner, so the position reads directly as a margin
    // of 24 from both edges.
    button->SetPivot({1, 0});
    button->SetAnchoredPosition({-24, 24});
    button->SetSizeDelta({380, 110});
    Image* buttonImage = button->gameObject()->AddComponent<Image>();
    buttonImage->SetSprite(panel);
    buttonImage->SetType(Image::Type::Sliced);
    buttonImage->SetColor(gold);
    button->gameObject()->AddComponent<host::Button>();
    Text* buttonText = Label(button->gameObject(), "Continue", 44, host::TextAnchor::MiddleCenter, navy);
    buttonText->SetFontStyle(Text::FontStyle::Bold);
    RectTransform* icon = RectTransform::CreateObject("Icon", button->gameObject());
    icon->SetAnchors({1, 0.5f}, {1, 0.5f});
    icon->SetPivot({1, 0.5f});
    icon->SetAnchoredPosition({-20, 0});
    icon->SetSizeDelta({56, 56});
    Image* iconImage = icon->gameObject()->AddComponent<Image>();
    iconImage->SetSprite(ProceduralArt::IconSprite(ProceduralArt::Icon::Play));
    iconImage->SetColor(navy);

    // A volume slider above the button.
    RectTransform* sliderRect = RectTransform::CreateObject("Slider", canvas);
    sliderRect->SetAnchors({1, 0}, {1, 0});
    sliderRect->SetPivot({1, 0});
    // The button's top is at 24 + 110 = 134, which leaves 26 units between it and the slider.
    sliderRect->SetAnchoredPosition({-24, 160});
    sliderRect->SetSizeDelta({380, 24});
    Image* track = sliderRect->gameObject()->AddComponent<Image>();
    track->SetSprite(ProceduralArt::RoundedPanel(8));
    track->SetType(Image::Type::Sliced);
    track->SetColor(Color(0.75f, 0.78f, 0.84f));
    RectTransform* sliderFill = Stretch("Fill", sliderRect->gameObject(), {0, 0}, {1, 1});
    Image* sliderFillImage = sliderFill->gameObject()->AddComponent<Image>();
    sliderFillImage->SetSprite(ProceduralArt::RoundedPanel(8));
    sliderFillImage->SetType(Image::Type::Sliced);
    sliderFillImage->SetColor(blue);
    auto* slider = sliderRect->gameObject()->AddComponent<host::Slider>();
    // The slider drives this rectangle to show its value, so the full stretch given above is only
    // a starting point.
    slider->SetFillRect(sliderFill);
    slider->SetValue(0.7f);

    // The league table: rows in a vertical group inside a masked scroll view.
    RectTransform* view = Stretch("Table", canvas, {0, 0}, {0.5f, 0.55f}, {24, 0});
    // Replaces the offsets from Stretch, whose inset covered only left and right, with 24 on all
    // four sides.
    view->SetOffsetMin({24, 24});
    view->SetOffsetMax({-24, -24});
    Image* viewImage = view->gameObject()->AddComponent<Image>();
    viewImage->SetSprite(panel);
    viewImage->SetType(Image::Type::Sliced);
    // Confines the rows to the panel's shape; without it, content taller than the view would spill
    // out.
    view->gameObject()->AddComponent<host::Mask>();
    auto* scroll = view->gameObject()->AddComponent<host::ScrollRect>();
    scroll->SetHorizontal(false);
    RectTransform* content = RectTransform::CreateObject("Content", view->gameObject());
    // Pinned to the view's top edge with a top pivot, the content keeps its first row in place as
    // its height grows downwards.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* list = content->gameObject()->AddComponent<host::VerticalLayoutGroup>();
    list->childControlWidth = list->childControlHeight = true;
    // Rows keep their preferred height instead of being stretched over spare space.
    list->childForceExpandHeight = false;
    list->padding = {8, 8, 8, 8};
    list->spacing = 4;
    // The height follows from the rows: 8 * 64, plus 7 gaps of 4, plus 16 of padding, is 556. In
    // landscape the view is 1080 * 0.55 - 48 = 546 high, so the list overflows slightly.
    content->gameObject()->AddComponent<host::ContentSizeFitter>()->verticalFit =
        host::ContentSizeFitter::FitMode::PreferredSize;
    scroll->SetContent(content);
    const char* clubs[] = {"Northbay Rovers", "Harbour City", "Eastmoor Athletic", "Kelby Town",
                           "Port Ardan",      "Redcliffe",    "Westfold United",   "Marsh Vale"};
    for (int i = 0; i < 8; ++i) {
        RectTransform* r = RectTransform::CreateObject("Row", content->gameObject());
        r->gameObject()->AddComponent<host::LayoutElement>()->SetPreferredHeight(64);
        r->gameObject()->AddComponent<Image>()->SetColor(i % 2 ? Color(0.93f, 0.95f, 0.98f) : Color(0.85f, 0.89f, 0.95f));
        Label(r->gameObject(), std::to_string(i + 1) + ".  " + clubs[i], 34, host::TextAnchor::MiddleLeft, navy);
        // A second label over the same row puts the points on the right, falling from 30 to 9 in
        // steps of 3.
        Label(r->gameObject(), std::to_string(30 - 3 * i), 34, host::TextAnchor::MiddleRight, navy)
            ->SetFontStyle(Text::FontStyle::Bold);
    }
}

} // namespace

class ScreenshotTest : public UiFixture, public ::testing::WithParamInterface<bool> {
protected:
    // The installed UI system, text textures and generated art are shared beyond a single test, so
    // they are dropped here to keep one orientation's results out of the next.
    void TearDown() override
    {
        UiFixture::TearDown();
        host::UiSystem::Uninstall();
        host::TextTextureCache::Clear();
        ProceduralArt::Clear();
    }
};

TEST_P(ScreenshotTest, DemoSceneMatchesStoredImage)
{
    const bool portrait = GetParam();
    // The orientation is set before the backend and scene are made, so both start out in the shape
    // under test.
    if (portrait) host::Screen::SetOrientation(host::ScreenOrientation::Portrait);
    // Half the reference resolution: the canvas scales everything by 0.5.
    host::SoftwareRenderBackend backend(portrait ? 540 : 960, portrait ? 960 : 540);
    ASSERT_TRUE(backend.IsValid());
    host::UiSystem::Install(&backend);
    BuildDemo(canvasRect->gameObject());
    host::App::RunFrames(2);

    const std::string name = portrait ? "demo-portrait.png" : "demo-landscape.png";
    // The frame is drawn: the title bar's navy and the button's gold are where they belong.
    const Color barPixel = backend.ReadPixel(portrait ? 500 : 900, 10);
    EXPECT_NEAR(barPixel.b, 0x3B / 255.0f, 0.02f);
    // 20 pixels in and 40 up are 40 and 80 canvas units. The button begins 24 units from the right
    // and its icon 44, so the sample lands on bare gold between them.
    const Color buttonPixel = backend.ReadPixel(portrait ? 540 - 20 : 960 - 20, portrait ? 960 - 40 : 540 - 40);
    EXPECT_NEAR(buttonPixel.r, 0xF2 / 255.0f, 0.02f);

    golden::ExpectMatchesGolden(backend, GoldenDir(), name);
}

// The generated name replaces a bare index, so a failing run says which orientation it was.
INSTANTIATE_TEST_SUITE_P(Orientations, ScreenshotTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

// The layout turned mid-run (the game's layout button): the image turns with the screen, and the
// next frame is drawn whole on it.
TEST_F(ScreenshotTest, TheImageTurnsWithTheScreen)
{
    // The backend starts in landscape and is never replaced, so the portrait size expected later
    // must come from its own image being turned. Having no parameter, this test must not call
    // GetParam.
    host::SoftwareRenderBackend backend(960, 540);
    host::UiSystem::Install(&backend);
    BuildDemo(canvasRect->gameObject());
    host::App::RunFrames(2);
    host::Screen::SetOrientation(host::ScreenOrientation::Portrait);
    host::App::RunFrames(2);
    EXPECT_EQ(backend.Size(), (host::Vector2{540, 960}));
    EXPECT_TRUE(backend.HoldsLastFrame());
    // Drawn: the title bar's navy at the top.
    EXPECT_NEAR(backend.ReadPixel(500, 10).b, 0x3B / 255.0f, 0.02f);
    // Told again while the image already fits, it keeps it.
    backend.OrientationChanged();
    EXPECT_EQ(backend.Size(), (host::Vector2{540, 960}));
}
