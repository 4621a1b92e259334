#include "host/sdl/SdlRenderBackend.h"
#include "host/sdl/Texture.h"
#include "host/ui/UiDrawList.h"

#include "host/core/Random.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

using host::Color;
using host::Rect;
using host::Vector2;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// One draw of a test frame, in canvas space (y upward).
struct Draw {
    const host::Texture* texture = nullptr;
    Vector2 corners[4];
    Rect uv{0, 0, 1, 1};
    Color color = Color(1, 1, 1, 1);
    std::optional<Rect> clip;
};

struct Scene {
    Color clear = Color(0.1f, 0.1f, 0.1f, 1);
    std::vector<Draw> draws;
};

Draw Quad(const host::Texture* texture, Rect r, Color color, std::optional<Rect> clip = std::nullopt)
{
    Draw d;
    d.texture = texture;
    d.corners[0] = {r.x, r.y};
    d.corners[1] = {r.x, r.yMax()};
    d.corners[2] = {r.xMax(), r.yMax()};
    d.corners[3] = {r.xMax(), r.y};
    d.color = color;
    d.clip = clip;
    return d;
}

void Present(host::UiDrawList& list, host::RenderBackend& backend, const Scene& scene)
{
    list.Restart(backend);
    for (const Draw& d : scene.draws) {
        list.SetClip(d.clip);
        list.AddQuad(d.texture, d.corners, d.uv, d.color);
    }
    list.SetClip(std::nullopt);
    list.Present(scene.clear);
    backend.EndFrame();
}

int DifferentPixels(const host::SoftwareRenderBackend& a, const host::SoftwareRenderBackend& b)
{
    int different = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) different += a.ReadPixel(x, y) == b.ReadPixel(x, y) ? 0 : 1;
    return different;
}

// The pixels in which `kept` differs from `scene` drawn whole on a fresh renderer.
int DifferencesFromWholeRedraw(const host::SoftwareRenderBackend& kept, const Scene& scene)
{
    host::SoftwareRenderBackend whole(kWidth, kHeight);
    host::UiDrawList list(whole);
    Present(list, whole, scene);
    return DifferentPixels(kept, whole);
}

std::shared_ptr<host::Texture> Checker(int size)
{
    auto texture = std::make_shared<host::Texture>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            texture->SetPixel(x, y, Color(x / float(size), y / float(size), (x + y) % 2 ? 1.0f : 0.0f, 0.5f + 0.5f * ((x * y) % 2)));
    texture->MarkChanged();
    return texture;
}

// Opaque inside, a clear ring of one texel around: a panel's picture with see-through edges.
std::shared_ptr<host::Texture> Framed(int size)
{
    auto texture = std::make_shared<host::Texture>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool ring = x == 0 || y == 0 || x == size - 1 || y == size - 1;
            texture->SetPixel(x, y, Color(0.2f + 0.1f * static_cast<float>(x % 3), 0.5f, 0.7f, ring ? 0.0f : 1.0f));
        }
    texture->MarkChanged();
    return texture;
}

} // namespace

// Frame after frame on a renderer that keeps its image, each frame must look exactly as a whole
// redraw of it on a fresh renderer, whatever changed since the last: scaled and rotated textures
// under a moving translucent draw, fractional clips, a texture changed in place, the clear colour.
TEST(PartialRedrawTest, EveryFrameLooksAsIfWhollyRedrawn)
{
    const auto checker = Checker(7);  // scaled up by a fraction: every texel edge falls mid-pixel
    Scene scene;
    scene.draws = {
        Quad(checker.get(), {3.3f, 4.6f, 97.7f, 81.2f}, Color(1, 1, 1, 1)),
        Quad(checker.get(), {60.2f, 30.1f, 70.4f, 66.9f}, Color(1, 0.8f, 0.6f, 0.9f), Rect{70.5f, 35.25f, 40.5f, 50.75f}),
        Quad(nullptr, {20, 20, 30, 30}, Color(0, 0, 1, 0.6f)),
        Quad(nullptr, {110, 70, 30, 30}, Color(0, 1, 0, 0.5f)),
    };
    Draw rotated = Quad(checker.get(), {0, 0, 1, 1}, Color(1, 1, 1, 0.8f));
    const Vector2 turned[4] = {{120, 10}, {100.5f, 40.25f}, {130.75f, 60.5f}, {150.25f, 30.5f}};
    for (int i = 0; i < 4; ++i) rotated.corners[i] = turned[i];
    scene.draws.push_back(rotated);

    const struct {
        const char* change;
        std::function<void(Scene&)> apply;
    } changes[] = {
        {"nothing", [](Scene&) {}},
        {"a translucent draw moves over the scaled texture", [](Scene& s) { s.draws[2] = Quad(nullptr, {41.5f, 50.25f, 30, 20}, Color(0, 0, 1, 0.6f)); }},
        {"a small move inside a clipped texture", [](Scene& s) { s.draws[3] = Quad(nullptr, {80.5f, 60.5f, 8, 8}, Color(0, 1, 0, 0.5f)); }},
        {"a fractional clip narrows", [](Scene& s) { s.draws[1].clip = Rect{72.75f, 36.5f, 30.25f, 40.5f}; }},
        {"a draw over the rotated texture", [](Scene& s) { s.draws[3] = Quad(nullptr, {118.5f, 30.5f, 6, 6}, Color(1, 0, 0, 0.4f)); }},
        {"the texture changes in place", [&](Scene&) {
             checker->SetPixel(3, 3, Color(1, 0, 1, 1));
             checker->MarkChanged();
         }},
        {"a draw is gone", [](Scene& s) { s.draws.erase(s.draws.begin() + 2); }},
        {"the clear colour changes", [](Scene& s) { s.clear = Color(0.3f, 0.2f, 0.1f, 1); }},
    };
    host::SoftwareRenderBackend kept(kWidth, kHeight);
    host::UiDrawList keptList(kept);
    Present(keptList, kept, scene);
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        c.apply(scene);
        Present(keptList, kept, scene);
        EXPECT_EQ(DifferencesFromWholeRedraw(kept, scene), 0);
    }
}

// A seeded walk of frames, a few draws replaced in each: any draw the changed area misses, or any pixel
// drawn outside it, shows as a difference.
TEST(PartialRedrawTest, ARandomWalkOfFramesLooksAsIfWhollyRedrawn)
{
    const auto checker = Checker(5);
    const auto framed = Framed(8);
    host::Random::InitState(2026);
    auto draw = [&] {
        const auto any = [](float lo, float hi) { return host::Random::Range(lo, hi); };
        Draw d = Quad(any(0, 1) < 0.6f ? checker.get() : nullptr, {any(-10, 150), any(-10, 110), any(1, 60), any(1, 60)},
                      Color(any(0, 1), any(0, 1), any(0, 1), any(0.1f, 1)));
        if (any(0, 1) < 0.4f) d.clip = Rect{any(0, 120), any(0, 90), any(0, 60), any(0, 50)};
        if (any(0, 1) < 0.3f) d.uv = Rect{any(0, 0.5f), any(0, 0.5f), any(0.1f, 0.5f), any(0.1f, 0.5f)};
        if (any(0, 1) < 0.3f) {  // opaque and plain: what lies under it need not be drawn again
            d.texture = nullptr;
            d.color.a = 1;
        } else if (any(0, 1) < 0.3f) {  // opaque texels where the uv stays inside the ring
            d.texture = framed.get();
            d.color.a = 1;
        }
        if (any(0, 1) < 0.3f)
            for (Vector2& c : d.corners) c = {c.x + any(-8, 8), c.y + any(-8, 8)};  // no longer a rectangle
        return d;
    };
    Scene scene;
    for (int i = 0; i < 25; ++i) scene.draws.push_back(draw());
    host::SoftwareRenderBackend kept(kWidth, kHeight);
    host::UiDrawList keptList(kept);
    Present(keptList, kept, scene);
    for (int frame = 0; frame < 400; ++frame) {
        for (int n = host::Random::Range(1, 5); n > 0; --n)  // several apart: more areas than are kept
            scene.draws[static_cast<size_t>(host::Random::Range(0, static_cast<int>(scene.draws.size())))] = draw();
        Present(keptList, kept, scene);
        ASSERT_EQ(DifferencesFromWholeRedraw(kept, scene), 0) << "frame " << frame;
    }
}

// A clip with no height hides everything, wherever it lies within a pixel.
TEST(PartialRedrawTest, AClipOfNoSizeShowsNothing)
{
    Scene scene;
    scene.clear = Color(0, 0, 0, 1);
    scene.draws = {Quad(nullptr, {10, 10, 100, 100}, Color(1, 1, 1, 1), Rect{20, 40.25f, 50, 0}),
                   Quad(nullptr, {10, 10, 100, 100}, Color(1, 1, 1, 1), Rect{60.5f, 20, 0, 50})};
    host::SoftwareRenderBackend backend(kWidth, kHeight);
    host::UiDrawList list(backend);
    Present(list, backend, scene);
    EXPECT_EQ(DifferencesFromWholeRedraw(backend, Scene{scene.clear, {}}), 0);
}

// The areas to redraw never overlap, each being cleared and drawn whole: one that comes to overlap
// another only as it grows (a change across two apart) joins it, and a fifth apart joins the
// nearest. What they cover always holds every rectangle added.
TEST(PartialRedrawTest, ChangedAreasNeverOverlap)
{
    const struct {
        const char* name;
        std::vector<Rect> added;
        int count;
    } cases[] = {
        {"apart", {{0, 0, 10, 10}, {50, 0, 10, 10}}, 2},
        {"overlapping", {{0, 0, 10, 10}, {5, 5, 10, 10}}, 1},
        {"across two apart", {{0, 0, 10, 10}, {100, 0, 10, 10}, {5, 5, 100, 10}}, 1},
        {"grown over a third", {{0, 0, 10, 10}, {40, 40, 10, 10}, {100, 0, 10, 10}, {5, 0, 100, 5}}, 2},
        {"a fifth apart", {{0, 0, 10, 10}, {40, 0, 10, 10}, {80, 0, 10, 10}, {120, 0, 10, 10}, {20, 100, 10, 10}}, 4},
        {"a fifth across two", {{0, 0, 10, 10}, {40, 0, 10, 10}, {80, 0, 10, 10}, {0, 40, 10, 10}, {45, 5, 40, 40}}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host::UiDrawList::Areas areas;
        for (const Rect& r : c.added) areas.Add(r);
        EXPECT_EQ(areas.count, c.count);
        for (int i = 0; i < areas.count; ++i)
            for (int j = i + 1; j < areas.count; ++j) EXPECT_FALSE(areas.rects[i].Overlaps(areas.rects[j])) << i << " and " << j;
        for (const Rect& r : c.added) {
            bool held = false;
            for (int i = 0; i < areas.count; ++i) held = held || Rect::Intersect(areas.rects[i], r) == r;
            EXPECT_TRUE(held) << r.x << "," << r.y;
        }
    }
}

// Below a textured panel whose texels are all opaque, as below a plain one, nothing drawn earlier
// is sent again when only something under it changed; a panel that shows any texel of its clear
// ring, or is tinted see-through, leaves what lies below to be drawn. Each frame looks as if
// wholly redrawn.
TEST(PartialRedrawTest, AnOpaqueTexturedPanelHidesWhatLiesBelow)
{
    const auto framed = Framed(16);
    const struct {
        const char* panel;
        Rect uv;
        float alpha;
        int sent;
    } cases[] = {
        {"opaque texels", {2 / 16.0f, 2 / 16.0f, 12 / 16.0f, 12 / 16.0f}, 1, 1},
        {"the clear ring shows", {0, 0, 1, 1}, 1, 2},
        {"tinted see-through", {2 / 16.0f, 2 / 16.0f, 12 / 16.0f, 12 / 16.0f}, 0.98f, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        Scene scene;
        Draw panel = Quad(framed.get(), {8, 6, 144, 108}, Color(1, 1, 1, c.alpha));
        panel.uv = c.uv;
        scene.draws = {Quad(nullptr, {0, 0, 160, 120}, Color(0.3f, 0.3f, 0.3f, 1)),
                       Quad(nullptr, {40, 40, 20, 20}, Color(1, 0, 0, 0.5f)), panel};
        host::SoftwareRenderBackend kept(kWidth, kHeight);
        host::UiDrawList list(kept);
        Present(list, kept, scene);
        scene.draws[1].color = Color(0, 1, 0, 0.5f);
        list.Restart(kept);
        for (const Draw& d : scene.draws) list.AddQuad(d.texture, d.corners, d.uv, d.color);
        EXPECT_EQ(list.Present(scene.clear), c.sent);
        kept.EndFrame();
        EXPECT_EQ(DifferencesFromWholeRedraw(kept, scene), 0);
    }
}
