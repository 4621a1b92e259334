#include "support/UiFixture.h"

#include "host/core/Files.h"
#include "host/sdl/Resources.h"
#include "host/sdl/SdlRenderBackend.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Mask.h"
#include "host/ui/MeshGraphic.h"
#include "host/ui/UiRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

using host::Color;
using host::Image;

// Drawing into the software renderer at scale 1 and reading pixels back (y counts downward in
// the image, upward on the canvas).
class DrawingTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        host::Screen::SetSize(400, 300);
        backend = std::make_unique<host::SoftwareRenderBackend>(400, 300);
        host::UiSystem::Install(backend.get());
        canvas->SetReferenceResolution({400, 300});
    }
    void TearDown() override
    {
        host::UiSystem::Uninstall();
        backend.reset();
        host::Resources::UnloadAll();
        UiFixture::TearDown();
    }
    bool IsRed(int x, int canvasY) const
    {
        const Color c = backend->ReadPixel(x, 300 - 1 - canvasY);
        return c.r > 0.9f && c.g < 0.1f;
    }
    Image* Red(float x, float y, float w, float h, host::GameObject* parent = nullptr)
    {
        Image* image = ImageBox("Red", parent, x, y, w, h);
        image->SetColor(Color(1, 0, 0));
        return image;
    }
    std::unique_ptr<host::SoftwareRenderBackend> backend;
};

TEST_F(DrawingTest, FilledImagesDrawOnlyTheirShare)
{
    Image* bar = Red(0, 0, 100, 20);
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.3f);
    Image* fromRight = Red(0, 50, 100, 20);
    fromRight->SetType(Image::Type::Filled);
    fromRight->SetFillMethod(Image::FillMethod::Horizontal);
    fromRight->SetFillOrigin(1);
    fromRight->SetFillAmount(0.3f);
    Image* ring = Red(200, 0, 100, 100);
    ring->SetType(Image::Type::Filled);
    ring->SetFillMethod(Image::FillMethod::Radial360);
    ring->SetFillOrigin(2);  // from the top, clockwise
    ring->SetFillAmount(0.25f);
    host::App::Step();

    EXPECT_TRUE(IsRed(10, 10));
    EXPECT_FALSE(IsRed(50, 10));
    EXPECT_FALSE(IsRed(10, 60));
    EXPECT_TRUE(IsRed(90, 60));
    EXPECT_TRUE(IsRed(280, 80));   // the top-right quarter
    EXPECT_FALSE(IsRed(220, 80));  // not the top-left
    EXPECT_FALSE(IsRed(280, 20));  // nor the bottom-right
}

TEST_F(DrawingTest, MaskClipsAndTransparentGroupsHide)
{
    host::RectTransform* view = Box("View", nullptr, 0, 0, 100, 100);
    view->gameObject()->AddComponent<host::Mask>()->SetShowMaskGraphic(false);
    Red(50, 50, 200, 200, view->gameObject());
    host::App::Step();
    EXPECT_TRUE(IsRed(60, 60));
    EXPECT_FALSE(IsRed(120, 60));  // outside the mask

    auto* group = view->gameObject()->AddComponent<host::CanvasGroup>();
    group->SetAlpha(0);
    host::App::Step();
    EXPECT_FALSE(IsRed(60, 60));
}

TEST_F(DrawingTest, SlicedImageKeepsItsCorners)
{
    // An 8x8 texture, white with a 2-pixel red border, sliced at 2 pixels.
    auto texture = std::make_shared<host::Texture>(8, 8);
    texture->Fill(Color(1, 0, 0));
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x) texture->SetPixel(x, y, Color::White());
    texture->MarkChanged();
    auto sprite = std::make_shared<host::Sprite>(texture, host::Rect(0, 0, 8, 8), host::SpriteBorder{2, 2, 2, 2});
    Image* panel = ImageBox("Panel", nullptr, 0, 0, 200, 100);
    panel->SetSprite(sprite);
    panel->SetType(Image::Type::Sliced);
    host::App::Step();
    EXPECT_TRUE(IsRed(1, 50));     // the border stays 2 wide at any size
    EXPECT_FALSE(IsRed(3, 50));
    EXPECT_FALSE(IsRed(100, 50));  // the centre stretches
    EXPECT_TRUE(IsRed(100, 98));
}

// A rendered text comes as ARGB words: each channel lands in its own place.
TEST(TextureTest, ArgbSurfacesKeepEveryChannel)
{
    SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(argb, nullptr);
    const uint32_t words[2][3] = {{0x80112233u, 0xFF000000u, 0x00FFFFFFu}, {0x01020304u, 0xFFFF0000u, 0x7F00FF00u}};
    for (int y = 0; y < 2; ++y)
        std::memcpy(static_cast<uint8_t*>(argb->pixels) + y * argb->pitch, words[y], sizeof words[y]);
    const auto texture = host::Texture::FromSurface(argb);
    ASSERT_NE(texture, nullptr);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const uint32_t w = words[y][x];
            const host::Color expected = host::Color::FromBytes(w >> 16 & 0xFF, w >> 8 & 0xFF, w & 0xFF, w >> 24);
            EXPECT_EQ(texture->GetPixel(x, y), expected) << x << "," << y;
        }
}

TEST_F(DrawingTest, MeshWithBadIndicesIsSkipped)
{
    host::RectTransform* rt = Box("Pitch", nullptr, 0, 0, 100, 100);
    auto* mesh = rt->gameObject()->AddComponent<host::MeshGraphic>();
    mesh->SetColor(Color(1, 0, 0));
    mesh->AddQuad({0, 0}, {0, 50}, {50, 50}, {50, 0});
    host::App::Step();
    EXPECT_TRUE(IsRed(25, 25));
    mesh->indices.push_back(99);
    host::App::Step();
    EXPECT_FALSE(IsRed(25, 25));
}

TEST_F(DrawingTest, PackedImagesLoadOnceAndStayInsideTheFolder)
{
    const auto folder = std::filesystem::temp_directory_path() / ("trevallo-packed-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "ui");
    host::Texture dot(4, 2);
    dot.Fill(Color(0, 0, 1));
    ASSERT_EQ(IMG_SavePNG(dot.Surface(), (folder / "ui" / "dot.png").c_str()), 0);
    const std::string before = host::Files::PackedFolder();
    host::Files::SetPackedFolder(folder.string());

    auto first = host::Resources::LoadTexture("ui/dot.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Width(), 4);
    EXPECT_EQ(first->GetPixel(1, 1), Color(0, 0, 1));
    EXPECT_EQ(host::Resources::LoadTexture("ui/dot.png"), first);
    EXPECT_EQ(host::Resources::LoadTexture("ui/../ui/dot.png"), nullptr);
    EXPECT_EQ(host::Resources::LoadTexture("/etc/passwd"), nullptr);
    EXPECT_EQ(host::Resources::LoadSprite("ui/missing.png"), nullptr);

    host::Files::SetPackedFolder(before);
    std::filesystem::remove_all(folder);
}

// A frame on the software renderer redraws only where its draws differ from the last frame's, and
// the image is the one a whole redraw gives, whatever changed: a move, a colour, a clip, the order.
TEST_F(DrawingTest, AFrameRedrawsOnlyWhereItChangedAndLooksAsIfWhollyRedrawn)
{
    Image* backdrop = ImageBox("Backdrop", nullptr, 0, 0, 400, 300);
    backdrop->SetColor(Color(0.2f, 0.3f, 0.4f));
    Image* blue = ImageBox("Blue", nullptr, 40, 40, 120, 80);
    blue->SetColor(Color(0, 0, 1, 0.7f));
    Image* red = Red(100, 60, 80, 80);
    host::RectTransform* view = Box("View", nullptr, 220, 150, 100, 100);
    view->gameObject()->AddComponent<host::Mask>()->SetShowMaskGraphic(false);
    Image* clipped = Red(40, 40, 120, 120, view->gameObject());  // half outside the view
    host::App::Step();
    EXPECT_EQ(host::UiRenderer::LastDrawnArea(), host::Rect(0, 0, 400, 300)) << "the first frame is drawn whole";
    host::App::Step();
    EXPECT_EQ(host::UiRenderer::LastSentCalls(), 0) << "nothing changed, nothing drawn";

    host::SoftwareRenderBackend whole(400, 300);
    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"a move", [&] { host::RectTransform::Of(red->gameObject())->SetAnchoredPosition({130, 70}); }},
        {"a colour", [&] { blue->SetColor(Color(0, 1, 0, 0.5f)); }},
        {"a clipped move", [&] { host::RectTransform::Of(clipped->gameObject())->SetAnchoredPosition({10, 20}); }},
        {"the order", [&] {
             blue->gameObject()->SetParent(nullptr);  // back as the last child: drawn over the red
             blue->gameObject()->SetParent(canvasRect->gameObject());
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        c.apply();
        host::App::Step();
        const host::Rect area = host::UiRenderer::LastDrawnArea();
        EXPECT_GT(area.width * area.height, 0.0f);
        EXPECT_LT(area.width * area.height, 0.5f * 400 * 300) << "only the part that changed";
        host::UiSystem::Install(&whole);
        host::App::Step();
        host::UiSystem::Install(backend.get());
        int different = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) different += backend->ReadPixel(x, y) == whole.ReadPixel(x, y) ? 0 : 1;
        EXPECT_EQ(different, 0);
        host::App::Step();  // back on the first backend: drawn whole again, as it missed a frame
    }
}

// An image turned a quarter either way, or half a turn, shows its sprite turned with it (the
// league table's arrows): each quarter of the square holds the colour that the upright image
// shows in the quarter it came from.
TEST_F(DrawingTest, TurnedImageShowsItsSpriteTurned)
{
    const Color colours[4] = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1), Color(1, 1, 0)};
    auto texture = std::make_shared<host::Texture>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) texture->SetPixel(x, y, colours[(y < 4 ? 0 : 2) + (x < 4 ? 0 : 1)]);
    texture->MarkChanged();
    Image* icon = ImageBox("Icon", nullptr, 100, 100, 40, 40);
    icon->SetSprite(std::make_shared<host::Sprite>(texture, host::Rect(0, 0, 8, 8)));
    host::RectTransform* rect = host::RectTransform::Of(icon->gameObject());
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({120, 120});
    // Quarters anticlockwise from the bottom left, on the canvas.
    const host::Vector2 quarters[4] = {{110, 110}, {130, 110}, {130, 130}, {110, 130}};
    const auto shown = [&](int q) {
        return backend->ReadPixel(static_cast<int>(quarters[q].x), 300 - 1 - static_cast<int>(quarters[q].y));
    };
    host::App::Step();
    Color upright[4];
    for (int q = 0; q < 4; ++q) upright[q] = shown(q);
    ASSERT_NE(upright[0], upright[1]);
    ASSERT_NE(upright[0], upright[2]);
    struct Case {
        float degrees;
        int quartersOn;  // how many quarters anticlockwise each one moves
    };
    for (const Case c : {Case{90, 1}, Case{-90, 3}, Case{180, 2}}) {
        SCOPED_TRACE(c.degrees);
        rect->SetLocalRotation(c.degrees);
        host::App::Step();
        for (int q = 0; q < 4; ++q) EXPECT_EQ(shown((q + c.quartersOn) % 4), upright[q]) << "from quarter " << q;
    }
}
