/*
 * Paints small square sprites with a vector painter and keeps them in one map, so the same request
 * gets the same sprite back. The drawing functions share one path: build a key from the arguments,
 * return the kept sprite if Find has it, otherwise paint a new texture and pass it to Keep. Shapes
 * are written as fractions of the side with y growing downward, then multiplied by the pixel size.
 * Later shapes cover earlier ones, so the order of the fills matters, and a clip must be lifted
 * before shapes outside it are drawn.
 */
#include "host/ui/ProceduralArt.h"

#include "host/ui/VectorPainter.h"

#include <cmath>
#include <map>
#include <numbers>
#include <string>

namespace host {

namespace {

using Cache = std::map<std::string, std::shared_ptr<Sprite>>;

// A function-local static, built on the first call, so the map is ready however early a drawing is
// requested. Keep, Find and Clear all work on this one map.
Cache& Kept()
{
    static Cache cache;
    return cache;
}

// The kind comes first so that different drawings with equal numbers stay apart. std::to_string
// writes six decimals: Key("icon", {2, 64}) gives "icon:2.000000:64.000000", and values that agree
// to six decimals share a key.
std::string Key(const char* kind, std::initializer_list<float> values)
{
    std::string key = kind;
    for (float v : values) key += ":" + std::to_string(v);
    return key;
}

// Turns fractions of the side into pixels: {0.5, 0.12} at size 64 becomes {32, 7.68}.
std::vector<Vector2> Scaled(std::initializer_list<Vector2> unit, float size)
{
    std::vector<Vector2> out;
    for (const Vector2& p : unit) out.push_back(p * size);
    return out;
}

void DrawIcon(VectorPainter& p, ProceduralArt::Icon icon, float s)
{
    const Color w = Color::White();
    const float pi = std::numbers::pi_v<float>;
    using I = ProceduralArt::Icon;
    switch (icon) {
    case I::Home:
        // The apex at 0.12 is above the base at 0.5 because y grows downward. The walls start at
        // 0.48, a little inside the roof, so no gap shows between them.
        p.FillPolygon(Scaled({{0.5f, 0.12f}, {0.9f, 0.5f}, {0.1f, 0.5f}}, s), w);
        p.FillRect(0.22f * s, 0.48f * s, 0.56f * s, 0.4f * s, w);
        break;
    case I::Back:
        p.FillPolygon(Scaled({{0.15f, 0.5f}, {0.55f, 0.15f}, {0.55f, 0.38f}, {0.85f, 0.38f}, {0.85f, 0.62f},
                              {0.55f, 0.62f}, {0.55f, 0.85f}},
                             s),
                      w);
        break;
    case I::Close:
        p.StrokeLine({0.2f * s, 0.2f * s}, {0.8f * s, 0.8f * s}, 0.14f * s, w);
        p.StrokeLine({0.8f * s, 0.2f * s}, {0.2f * s, 0.8f * s}, 0.14f * s, w);
        break;
    case I::Check:
        p.StrokeLine({0.15f * s, 0.55f * s}, {0.4f * s, 0.8f * s}, 0.14f * s, w);
        // Starts at 0.36, left of the first stroke's end at 0.4, so the two thick strokes overlap
        // at the corner.
        p.StrokeLine({0.36f * s, 0.8f * s}, {0.86f * s, 0.25f * s}, 0.14f * s, w);
        break;
    case I::Plus:
        p.FillRect(0.43f * s, 0.15f * s, 0.14f * s, 0.7f * s, w);
        // A plus is this upright bar with the bar of the minus across it, so the case must stay
        // directly above Minus.
        [[fallthrough]];
    case I::Minus:
        p.FillRect(0.15f * s, 0.43f * s, 0.7f * s, 0.14f * s, w);
        break;
    case I::Star: {
        std::vector<Vector2> pts;
        for (int i = 0; i < 10; ++i) {
            // Ten points, 36 degrees apart, alternate between the outer and inner radius. The
            // angle starts at -pi/2, which is straight up here, so the first point is (0.5, 0.08)
            // of the side. The centre is at 0.53 because the lower points reach only to about
            // 0.89, which roughly evens the margins.
            const float r = (i % 2 == 0 ? 0.45f : 0.19f) * s;
            const float a = -pi / 2 + i * pi / 5;
            pts.push_back({0.5f * s + r * std::cos(a), 0.53f * s + r * std::sin(a)});
        }
        p.FillPolygon(pts, w);
        break;
    }
    case I::Mail:
        p.FillRect(0.1f * s, 0.25f * s, 0.8f * s, 0.5f * s, w);
        // Grey, so that the flap stands out from the white body it lies on.
        p.FillPolygon(Scaled({{0.1f, 0.25f}, {0.9f, 0.25f}, {0.5f, 0.55f}}, s), Color(0.6f, 0.6f, 0.6f, 1));
        break;
    case I::Calendar:
        p.FillRoundedRect(0.12f * s, 0.2f * s, 0.76f * s, 0.68f * s, 0.08f * s, w);
        p.FillRect(0.12f * s, 0.2f * s, 0.76f * s, 0.16f * s, Color(0.7f, 0.7f, 0.7f, 1));
        p.FillRect(0.28f * s, 0.1f * s, 0.08f * s, 0.18f * s, w);
        p.FillRect(0.64f * s, 0.1f * s, 0.08f * s, 0.18f * s, w);
        break;
    case I::Play:
        p.FillPolygon(Scaled({{0.25f, 0.15f}, {0.85f, 0.5f}, {0.25f, 0.85f}}, s), w);
        break;
    case I::Ball:
        p.FillCircle({0.5f * s, 0.5f * s}, 0.42f * s, w);
        p.FillCircle({0.5f * s, 0.5f * s}, 0.13f * s, Color(0.15f, 0.15f, 0.15f, 1));
        // Five dark spots, 72 degrees apart with the first at the top. They reach 0.33 + 0.08 =
        // 0.41 from the centre, just inside the ball's radius of 0.42.
        for (int i = 0; i < 5; ++i) {
            const float a = -pi / 2 + i * 2 * pi / 5;
            p.FillCircle({0.5f * s + 0.33f * s * std::cos(a), 0.5f * s + 0.33f * s * std::sin(a)}, 0.08f * s,
                         Color(0.15f, 0.15f, 0.15f, 1));
        }
        break;
    case I::Trophy:
        p.FillPolygon(Scaled({{0.22f, 0.12f}, {0.78f, 0.12f}, {0.7f, 0.45f}, {0.55f, 0.58f}, {0.45f, 0.58f},
                              {0.3f, 0.45f}},
                             s),
                      w);
        p.FillRect(0.45f * s, 0.56f * s, 0.1f * s, 0.18f * s, w);
        p.FillRoundedRect(0.3f * s, 0.74f * s, 0.4f * s, 0.12f * s, 0.03f * s, w);
        break;
    case I::Count:
        break;
    }
}

// Wraps a finished texture in a sprite covering all of it and stores that under the key, replacing
// an entry already there. The map's share keeps the sprite alive after callers let go, until
// Clear.
std::shared_ptr<Sprite> Keep(const std::string& key, std::shared_ptr<Texture> texture, SpriteBorder border = {})
{
    // Measured before the move below, which leaves the texture pointer empty.
    const Rect whole(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    auto sprite = std::make_shared<Sprite>(std::move(texture), whole, border, key);
    Kept()[key] = sprite;
    return sprite;
}

// Null means not drawn yet. A lookup with find adds no empty entry, as operator[] would.
std::shared_ptr<Sprite> Find(const std::string& key)
{
    auto it = Kept().find(key);
    return it == Kept().end() ? nullptr : it->second;
}

// Scales the three colour channels and leaves alpha alone; 0.8 turns a channel of 0.5 into 0.4.
Color Darker(Color c, float f) { return Color(c.r * f, c.g * f, c.b * f, c.a); }

} // namespace

std::shared_ptr<Sprite> ProceduralArt::IconSprite(Icon icon, int size)
{
    const std::string key = Key("icon", {static_cast<float>(icon), static_cast<float>(size)});
    if (auto kept = Find(key)) return kept;
    auto texture = std::make_shared<Texture>(size, size);
    VectorPainter painter(*texture);
    DrawIcon(painter, icon, static_cast<float>(size));
    return Keep(key, texture);
}

std::shared_ptr<Sprite> ProceduralArt::Badge(Color primary, Color secondary, int size)
{
    const std::string key =
        Key("badge", {primary.r, primary.g, primary.b, secondary.r, secondary.g, secondary.b, static_cast<float>(size)});
    if (auto kept = Find(key)) return kept;
    auto texture = std::make_shared<Texture>(size, size);
    VectorPainter p(*texture);
    const float s = static_cast<float>(size);
    const std::vector<Vector2> shield =
        Scaled({{0.12f, 0.08f}, {0.88f, 0.08f}, {0.88f, 0.5f}, {0.72f, 0.78f}, {0.5f, 0.94f}, {0.28f, 0.78f},
                {0.12f, 0.5f}},
               s);
    const std::vector<Vector2> inner =
        Scaled({{0.18f, 0.14f}, {0.82f, 0.14f}, {0.82f, 0.49f}, {0.68f, 0.74f}, {0.5f, 0.88f}, {0.32f, 0.74f},
                {0.18f, 0.49f}},
               s);
    // The full shield goes down first in the darkened second colour; the smaller shape over it
    // leaves a rim of that colour showing.
    p.FillPolygon(shield, Darker(secondary, 0.8f));
    p.FillPolygon(inner, primary);
    // The band's lower left corner, at (0.18, 0.82), lies outside the inner shield, whose left
    // side ends at 0.49. The clip cuts it there and keeps the rim clear.
    p.SetClipPolygon(inner);
    p.FillPolygon(Scaled({{0.18f, 0.6f}, {0.82f, 0.2f}, {0.82f, 0.42f}, {0.18f, 0.82f}}, s), secondary);
    p.SetClipPolygon({});
    return Keep(key, texture);
}

std::shared_ptr<Sprite> ProceduralArt::Kit(Color primary, Color secondary, KitPattern pattern, int size)
{
    const std::string key = Key("kit", {primary.r, primary.g, primary.b, secondary.r, secondary.g, secondary.b,
                                        static_cast<float>(pattern), static_cast<float>(size)});
    if (auto kept = Find(key)) return kept;
    auto texture = std::make_shared<Texture>(size, size);
    VectorPainter p(*texture);
    const float s = static_cast<float>(size);
    const std::vector<Vector2> shirt =
        Scaled({{0.35f, 0.1f}, {0.42f, 0.16f}, {0.58f, 0.16f}, {0.65f, 0.1f}, {0.92f, 0.25f}, {0.82f, 0.44f},
                {0.74f, 0.4f}, {0.74f, 0.92f}, {0.26f, 0.92f}, {0.26f, 0.4f}, {0.18f, 0.44f}, {0.08f, 0.25f}},
               s);
    p.FillPolygon(shirt, primary);
    // With the shirt as the clip, the patterns can be plain rectangles across the whole texture.
    p.SetClipPolygon(shirt);
    switch (pattern) {
    case KitPattern::Stripes:
        // Starts at 0.3, 0.46 and 0.62; the next, 0.78, is past the limit. The three stripes span
        // 0.3 to 0.7, centred on the body.
        for (float x = 0.3f; x < 0.75f; x += 0.16f) p.FillRect(x * s, 0, 0.08f * s, s, secondary);
        break;
    case KitPattern::Hoops:
        // Four hoops, at 0.3, 0.48, 0.66 and 0.84. The last would end at 0.93 and is cut by the
        // hem at 0.92.
        for (float y = 0.3f; y < 0.95f; y += 0.18f) p.FillRect(0, y * s, s, 0.09f * s, secondary);
        break;
    case KitPattern::Halves:
        p.FillRect(0.5f * s, 0, 0.5f * s, s, secondary);
        break;
    case KitPattern::Plain:
        // A plain shirt gets sleeves in the second colour. The two shapes mirror each other about
        // x = 0.5, so a change to one needs the same change, as 1 - x, in the other.
        p.FillPolygon(Scaled({{0.08f, 0.25f}, {0.2f, 0.18f}, {0.3f, 0.4f}, {0.18f, 0.44f}}, s), secondary);
        p.FillPolygon(Scaled({{0.92f, 0.25f}, {0.8f, 0.18f}, {0.7f, 0.4f}, {0.82f, 0.44f}}, s), secondary);
        break;
    }
    p.SetClipPolygon({});
    // The collar comes after the pattern so that no stripe or hoop covers it.
    p.FillPolygon(Scaled({{0.42f, 0.16f}, {0.58f, 0.16f}, {0.5f, 0.26f}}, s), Darker(secondary, 0.85f));
    return Keep(key, texture);
}

std::shared_ptr<Sprite> ProceduralArt::Face(Color skin, Color hair, int size)
{
    const std::string key = Key("face", {skin.r, skin.g, skin.b, hair.r, hair.g, hair.b, static_cast<float>(size)});
    if (auto kept = Find(key)) return kept;
    auto texture = std::make_shared<Texture>(size, size);
    VectorPainter p(*texture);
    const float s = static_cast<float>(size);
    // Runs to 1.08 of the height, past the bottom edge, so the lower corners' curve lies mostly
    // out of the picture.
    p.FillRoundedRect(0.2f * s, 0.78f * s, 0.6f * s, 0.3f * s, 0.12f * s, Color(0.25f, 0.3f, 0.4f, 1));  // shoulders
    p.FillRect(0.43f * s, 0.62f * s, 0.14f * s, 0.2f * s, Darker(skin, 0.9f));  // neck
    p.FillCircle({0.5f * s, 0.42f * s}, 0.24f * s, skin);
    // Hair is a circle slightly larger than the head, limited to the part above 0.34, so it forms
    // a cap and leaves the face bare. The clip has to go before the eyes, which lie at 0.45.
    p.SetClipPolygon(Scaled({{0, 0}, {1, 0}, {1, 0.34f}, {0, 0.34f}}, s));
    p.FillCircle({0.5f * s, 0.4f * s}, 0.26f * s, hair);
    p.SetClipPolygon({});
    p.FillCircle({0.41f * s, 0.45f * s}, 0.025f * s, Color(0.1f, 0.1f, 0.1f, 1));
    p.FillCircle({0.59f * s, 0.45f * s}, 0.025f * s, Color(0.1f, 0.1f, 0.1f, 1));
    p.StrokeLine({0.43f * s, 0.55f * s}, {0.57f * s, 0.55f * s}, 0.02f * s, Darker(skin, 0.6f));
    return Keep(key, texture);
}

std::shared_ptr<Sprite> ProceduralArt::RoundedPanel(int radius)
{
    const std::string key = Key("panel", {static_cast<float>(radius)});
    if (auto kept = Find(key)) return kept;
    // Radius 16 gives a side of 36 and borders of 17, which leaves a middle of 2 pixels to
    // stretch. The border is one pixel wider than the radius, so the curve stays inside the
    // unstretched corners.
    const int size = radius * 2 + 4;
    auto texture = std::make_shared<Texture>(size, size);
    VectorPainter p(*texture);
    p.FillRoundedRect(0, 0, static_cast<float>(size), static_cast<float>(size), static_cast<float>(radius),
                      Color::White());
    const float b = static_cast<float>(radius + 1);
    return Keep(key, texture, SpriteBorder{b, b, b, b});
}

// Sprites that callers still hold live on through their own shared pointers; the next request for
// the same arguments draws a new one.
void ProceduralArt::Clear() { Kept().clear(); }

} // namespace host
