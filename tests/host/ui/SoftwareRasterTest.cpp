#include "host/sdl/SdlRenderBackend.h"
#include "host/sdl/SoftwareRaster.h"
#include "host/sdl/Texture.h"

#include "host/core/Random.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using host::Color;
using host::Rect;
using host::RenderVertex;

namespace {

// Odd sizes, so no rectangle lines up with the image by chance.
constexpr int kWidth = 97, kHeight = 71;

// Texels of every kind the blend treats apart: clear, opaque and in between; or all opaque.
std::shared_ptr<host::Texture> RandomTexture(bool opaque = false)
{
    const int w = host::Random::Range(1, 40);
    const int h = host::Random::Range(1, 40);
    auto texture = std::make_shared<host::Texture>(w, h);
    const float alphas[] = {0.0f, 1.0f, 0.5f};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int kind = opaque ? 1 : host::Random::Range(0, 4);
            const float a = kind < 3 ? alphas[kind] : host::Random::Value();
            texture->SetPixel(x, y, Color(host::Random::Value(), host::Random::Value(), host::Random::Value(), a));
        }
    texture->MarkChanged();
    return texture;
}

// Mostly clear, with short runs of ink, as a rendered text is.
std::shared_ptr<host::Texture> TextLikeTexture()
{
    auto texture = std::make_shared<host::Texture>(host::Random::Range(8, 40), host::Random::Range(2, 20));
    for (int y = 0; y < texture->Height(); ++y)
        for (int x = 0; x < texture->Width(); ++x) {
            const bool ink = (x / 3 + y) % 5 == 0;
            const float a = ink ? (x % 2 ? 1.0f : host::Random::Value()) : 0.0f;
            texture->SetPixel(x, y, Color(host::Random::Value(), host::Random::Value(), host::Random::Value(), a));
        }
    texture->MarkChanged();
    return texture;
}

Color RandomColor()
{
    switch (host::Random::Range(0, 4)) {
    case 0: return Color(1, 1, 1, 1);
    case 1: return Color(host::Random::Value(), host::Random::Value(), host::Random::Value(), 1);
    case 2: return Color(1, 1, 1, host::Random::Value());
    default: return Color(host::Random::Value(), host::Random::Value(), host::Random::Value(), host::Random::Value());
    }
}

// A coordinate on whole, half or any fraction of a pixel, some of them off the image.
float RandomCoordinate(int size)
{
    const float v = host::Random::Range(-12.0f, static_cast<float>(size) + 12.0f);
    switch (host::Random::Range(0, 3)) {
    case 0: return std::floor(v);
    case 1: return std::floor(v) + 0.5f;
    default: return v;
    }
}

// Upright rectangles as the draw list makes them (corners bottom-left, top-left, top-right,
// bottom-right, split 0-1-2, 0-2-3), with every kind of texture range, flipped ones included;
// now and then a shape that is no upright rectangle (turned, a corner off, colours not alike) or a
// texture coordinate beyond the texture.
void AddShape(std::vector<RenderVertex>& vertices, std::vector<int>& indices)
{
    float x0 = RandomCoordinate(kWidth);
    float x1 = RandomCoordinate(kWidth);
    float y0 = RandomCoordinate(kHeight);
    float y1 = RandomCoordinate(kHeight);
    float u0 = host::Random::Value();
    float u1 = host::Random::Range(0, 3) == 0 ? u0 : host::Random::Value();
    float v0 = host::Random::Value();
    float v1 = host::Random::Value();
    if (host::Random::Range(0, 2) == 0) {
        u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    }
    const Color color = RandomColor();
    const int base = static_cast<int>(vertices.size());
    vertices.push_back({{x0, y1}, color, {u0, v1}});
    vertices.push_back({{x0, y0}, color, {u0, v0}});
    vertices.push_back({{x1, y0}, color, {u1, v0}});
    vertices.push_back({{x1, y1}, color, {u1, v1}});
    switch (host::Random::Range(0, 8)) {
    case 0: vertices[static_cast<size_t>(base + 2)].position.x += 7.25f; break;
    case 1: vertices[static_cast<size_t>(base + 3)].color = RandomColor(); break;
    case 3:
        // SDL refuses a whole textured call for one such coordinate.
        if (host::Random::Range(0, 4) == 0) vertices[static_cast<size_t>(base + 2)].uv.x = 1.25f;
        break;
    case 2:
        for (int k = 0; k < 4; ++k) {
            host::Vector2& p = vertices[static_cast<size_t>(base + k)].position;
            p = {p.x * 0.8f + p.y * 0.3f, p.y * 0.8f - p.x * 0.3f + 20};
        }
        break;
    default: break;
    }
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

std::optional<Rect> RandomClip()
{
    if (host::Random::Range(0, 3) == 0) return std::nullopt;
    const float x = RandomCoordinate(kWidth);
    const float y = RandomCoordinate(kHeight);
    return Rect{x, y, host::Random::Range(-2.0f, 60.0f), host::Random::Range(-2.0f, 50.0f)};
}

// The same frames drawn straight into the image and left wholly to SDL's renderer.
struct BothBackends {
    host::SoftwareRenderBackend direct{kWidth, kHeight};
    host::SoftwareRenderBackend sdl{kWidth, kHeight, false};

    void Begin(Color clear)
    {
        direct.BeginFrame(clear);
        sdl.BeginFrame(clear);
    }

    void Draw(const std::vector<RenderVertex>& vertices, const std::vector<int>& indices, const host::Texture* texture,
              const std::optional<Rect>& clip)
    {
        for (host::SoftwareRenderBackend* backend : {&direct, &sdl}) {
            backend->SetClip(clip);
            backend->DrawTriangles(vertices, indices, texture);
        }
    }

    // Ends the frame on both; the pixels that differ.
    int End()
    {
        direct.EndFrame();
        sdl.EndFrame();
        int different = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) different += direct.ReadPixel(x, y) == sdl.ReadPixel(x, y) ? 0 : 1;
        return different;
    }
};

} // namespace

namespace {

// Where a large rectangle's corners are drawn from: top-left, then bottom-right.
struct Placement {
    const char* name;
    float x0From, x0To, y0From, y0To, x1From, x1To, y1From, y1To;
};

// Seeded frames of one large textured rectangle each, placed as `at` says.
void DrawScaledRectangles(const Placement& at)
{
    host::Random::InitState(11);
    std::vector<std::shared_ptr<host::Texture>> textures;
    for (int i = 0; i < 3; ++i) textures.push_back(RandomTexture());
    // A pitch's texture: every texel opaque.
    textures.push_back(RandomTexture(true));
    BothBackends both;
    for (int frame = 0; frame < 200; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        both.Begin(Color(0.1f, 0.2f, 0.1f, 1));
        std::vector<RenderVertex> vertices;
        std::vector<int> indices;
        AddShape(vertices, indices);
        const float x0 = host::Random::Range(at.x0From, at.x0To), y0 = host::Random::Range(at.y0From, at.y0To);
        const float x1 = host::Random::Range(at.x1From, at.x1To), y1 = host::Random::Range(at.y1From, at.y1To);
        const float u0 = host::Random::Range(0, 2) == 0 ? 0.0f : host::Random::Range(0.0f, 0.4f);
        const float u1 = host::Random::Range(0, 2) == 0 ? 1.0f : host::Random::Range(0.6f, 1.0f);
        const float v0 = host::Random::Range(0.0f, 0.4f), v1 = host::Random::Range(0.6f, 1.0f);
        const Color color = RandomColor();
        const int base = static_cast<int>(vertices.size());
        // Top-left first, as SDL finds the rectangle from the second triangle.
        vertices.push_back({{x0, y0}, color, {u0, v0}});
        vertices.push_back({{x0, y1}, color, {u0, v1}});
        vertices.push_back({{x1, y1}, color, {u1, v1}});
        vertices.push_back({{x1, y0}, color, {u1, v0}});
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
        AddShape(vertices, indices);
        const host::Texture* texture = textures[static_cast<size_t>(frame % 4)].get();
        both.Draw(vertices, indices, texture, RandomClip());
        ASSERT_EQ(both.End(), 0);
    }
}

} // namespace

// Drawn straight into the image, rectangles must come out exactly as SDL's renderer draws them,
// and shapes it leaves to the renderer must keep their order with them: seeded frames of mixed
// batches (plain and textured, tinted and faded, clipped, off the edges, over a translucent
// clear) on both, every pixel compared.
TEST(SoftwareRasterTest, DrawsEveryPixelAsTheSdlRendererDoes)
{
    host::Random::InitState(7);
    std::vector<std::shared_ptr<host::Texture>> textures;
    for (int i = 0; i < 6; ++i) textures.push_back(RandomTexture());
    textures.push_back(RandomTexture(true));
    textures.push_back(TextLikeTexture());
    BothBackends both;
    for (int frame = 0; frame < 200; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const Color clear = frame % 3 == 0 ? Color(0.2f, 0.3f, 0.4f, 0.5f) : Color(0.1f, 0.1f, 0.1f, 1);
        both.Begin(clear);
        for (int call = 0; call < 8; ++call) {
            std::vector<RenderVertex> vertices;
            std::vector<int> indices;
            const int shapes = host::Random::Range(1, 5);
            for (int s = 0; s < shapes; ++s) AddShape(vertices, indices);
            const int pick = host::Random::Range(0, static_cast<int>(textures.size()) + 2);
            const host::Texture* texture = pick < static_cast<int>(textures.size()) ? textures[static_cast<size_t>(pick)].get() : nullptr;
            const std::optional<Rect> clip = RandomClip();
            both.Draw(vertices, indices, texture, clip);
        }
        ASSERT_EQ(both.End(), 0);
    }
}

// A textured rectangle scaled well past the image's edges (a pitch seen close up) is drawn here
// only where it shows, and one scaled inside the image (a stand of the highlight scene) whole:
// each must still come out as SDL's renderer draws it. Seeded rectangles of every scale, tint and
// fade over a frame's other shapes, clipped or not, every pixel compared.
TEST(SoftwareRasterTest, DrawsALargeScaledRectangleAsTheSdlRendererDoes)
{
    const Placement placements[] = {
        {"past the edges", -400, 40, -300, 30, 60, 500, 40, 400},
        {"inside the image", 0, 40, 0, 30, 45, static_cast<float>(kWidth), 35, static_cast<float>(kHeight)},
    };
    for (const Placement& placement : placements) {
        SCOPED_TRACE(placement.name);
        DrawScaledRectangles(placement);
    }
}

namespace {

// The pixels of `s` (RGBA32) that are not clear.
int Painted(SDL_Surface* s)
{
    int painted = 0;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) painted += row[x] != 0 ? 1 : 0;
    }
    return painted;
}

host::raster::Corner At(float x, float y, uint8_t alpha = 255)
{
    host::raster::Corner c;
    c.x = x;
    c.y = y;
    c.color[0] = 200;
    c.color[3] = alpha;
    return c;
}

} // namespace

// Two triangles sharing an edge cover every pixel of their square once, none outside it; the
// clip holds; shades it cannot draw plainly are refused untouched.
TEST(SoftwareRasterTest, FlatTrianglesShareTheirEdgesPixelForPixel)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    const SDL_Rect all{0, 0, 30, 30};
    const auto clear = [&] { SDL_FillRect(s, nullptr, 0); };
    const struct {
        float x0, y0, size;
    } squares[] = {{2, 3, 10}, {2.3f, 3.7f, 10}, {-5, -5, 12}, {25, 25, 10}};
    for (const auto& q : squares) {
        SCOPED_TRACE(q.x0);
        const host::raster::Corner a = At(q.x0, q.y0), b = At(q.x0 + q.size, q.y0), c = At(q.x0 + q.size, q.y0 + q.size),
                                   d = At(q.x0, q.y0 + q.size);
        clear();
        ASSERT_TRUE(host::raster::DrawFlatTriangle(s, all, a, b, c));
        const int first = Painted(s);
        clear();
        ASSERT_TRUE(host::raster::DrawFlatTriangle(s, all, a, c, d));
        const int second = Painted(s);
        clear();
        host::raster::DrawFlatTriangle(s, all, a, b, c);
        host::raster::DrawFlatTriangle(s, all, a, c, d);
        const int both = Painted(s);
        EXPECT_EQ(first + second, both);  // no pixel twice
        // Every pixel whose centre lies inside the square, clipped to the image.
        const auto span = [](float lo, float size) {
            const int from = std::max(0, static_cast<int>(std::ceil(lo - 0.5f)));
            const int to = std::min(30, static_cast<int>(std::ceil(lo + size - 0.5f)));
            return std::max(0, to - from);
        };
        EXPECT_EQ(both, span(q.x0, q.size) * span(q.y0, q.size));
    }
    clear();
    const SDL_Rect corner{0, 0, 5, 5};
    host::raster::DrawFlatTriangle(s, corner, At(0, 0), At(30, 0), At(0, 30));
    EXPECT_EQ(Painted(s), 25);
    clear();
    EXPECT_FALSE(host::raster::DrawFlatTriangle(s, all, At(0, 0, 128), At(30, 0, 128), At(0, 30, 128)));
    host::raster::Corner other = At(30, 0);
    other.color[1] = 9;
    EXPECT_FALSE(host::raster::DrawFlatTriangle(s, all, At(0, 0), other, At(0, 30)));
    EXPECT_EQ(Painted(s), 0);
    SDL_FreeSurface(s);
}
