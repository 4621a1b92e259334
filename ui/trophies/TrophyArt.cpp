/*
 * Paints trophies and their shadows from simple shapes and keeps the results. Trophy looks for a
 * drawing of that kind, tier and size, calls Draw if there is none, files the shadow under a path
 * made from the trophy's name and returns a sprite. LoadShadow only looks in that store, so a
 * shadow can be found only after Trophy has run for its name. Shapes are given as fractions of the
 * picture's side, with y running downwards.
 */
#include "ui/trophies/TrophyArt.h"

#include "host/ui/VectorPainter.h"

#include <cmath>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>

namespace {

using host::Color;
using host::Vector2;
using Kind = TrophyArt::Kind;

struct Drawing {
    std::shared_ptr<host::Texture> trophy;
    std::shared_ptr<host::Texture> shadow;
};

// Kept per kind, tier and size; many trophies share one drawing under their own names.
std::map<std::tuple<Kind, int, int>, Drawing>& Drawings()
{
    static std::map<std::tuple<Kind, int, int>, Drawing> drawings;
    return drawings;
}

std::map<std::string, std::shared_ptr<host::Sprite>>& Shadows()
{
    static std::map<std::string, std::shared_ptr<host::Sprite>> shadows;
    return shadows;
}

// Tiers outside 1 to 3, zero included, get the steel colour. Tiers 4 and 5 therefore look alike
// but are still kept as two drawings.
Color Metal(int tier)
{
    switch (tier) {
    case 1: return Color(0.95f, 0.77f, 0.2f);
    case 2: return Color(0.8f, 0.82f, 0.86f);
    case 3: return Color(0.8f, 0.52f, 0.27f);
    default: return Color(0.56f, 0.6f, 0.66f);
    }
}

// Scales the colour and leaves alpha alone, so a factor below 1 darkens without making the metal
// see-through.
Color Shade(Color c, float f) { return Color(c.r * f, c.g * f, c.b * f, c.a); }

std::vector<Vector2> Scaled(std::initializer_list<Vector2> unit, float size)
{
    std::vector<Vector2> out;
    for (const Vector2& p : unit) out.push_back(p * size);
    return out;
}

std::vector<Vector2> Ellipse(Vector2 centre, float rx, float ry)
{
    constexpr int kPoints = 32;
    std::vector<Vector2> points;
    for (int i = 0; i < kPoints; ++i) {
        // Steps of 11.25 degrees; the last point, at 348.75, stops short of the first instead of
        // repeating it.
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kPoints;
        points.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
    return points;
}

// Plinth and stem shared by every trophy.
void DrawBase(host::VectorPainter& p, Color metal, float s)
{
    // Stem, collar and plinth overlap by 0.02 so no gap shows between them: the stem ends at 0.76
    // and the collar starts at 0.74. The plinth keeps its own colour in every tier.
    p.FillRect(0.44f * s, 0.6f * s, 0.12f * s, 0.16f * s, Shade(metal, 0.85f));
    p.FillRoundedRect(0.3f * s, 0.74f * s, 0.4f * s, 0.08f * s, 0.02f * s, metal);
    p.FillRoundedRect(0.26f * s, 0.8f * s, 0.48f * s, 0.1f * s, 0.02f * s, Color(0.25f, 0.18f, 0.12f));
}

void DrawTop(host::VectorPainter& p, Kind kind, Color metal, float s)
{
    const Color dark = Shade(metal, 0.7f);
    switch (kind) {
    case Kind::Cup:
        // The handles come first so that the bowl, painted after them, covers their inner edges.
        p.StrokeLine({0.22f * s, 0.2f * s}, {0.16f * s, 0.36f * s}, 0.06f * s, dark);
        p.StrokeLine({0.16f * s, 0.36f * s}, {0.3f * s, 0.46f * s}, 0.06f * s, dark);
        p.StrokeLine({0.78f * s, 0.2f * s}, {0.84f * s, 0.36f * s}, 0.06f * s, dark);
        p.StrokeLine({0.84f * s, 0.36f * s}, {0.7f * s, 0.46f * s}, 0.06f * s, dark);
        p.FillPolygon(Scaled({{0.22f, 0.12f}, {0.78f, 0.12f}, {0.72f, 0.44f}, {0.56f, 0.6f}, {0.44f, 0.6f},
                              {0.28f, 0.44f}},
                             s),
                      metal);
        p.FillRect(0.22f * s, 0.12f * s, 0.56f * s, 0.04f * s, dark);
        break;
    case Kind::League:
        // Painted from the largest circle to the smallest; the other way round the rim would hide
        // the rest.
        p.FillCircle({0.5f * s, 0.36f * s}, 0.26f * s, dark);
        p.FillCircle({0.5f * s, 0.36f * s}, 0.21f * s, metal);
        p.FillCircle({0.5f * s, 0.36f * s}, 0.08f * s, dark);
        break;
    case Kind::World:
        // The stand reaches up to 0.4 and the globe down to 0.48, so the globe painted over it
        // hides the join.
        p.FillPolygon(Scaled({{0.4f, 0.62f}, {0.6f, 0.62f}, {0.66f, 0.4f}, {0.34f, 0.4f}}, s), dark);
        p.FillCircle({0.5f * s, 0.28f * s}, 0.2f * s, metal);
        p.StrokeLine({0.3f * s, 0.28f * s}, {0.7f * s, 0.28f * s}, 0.025f * s, dark);
        p.FillPolygon(Ellipse({0.5f * s, 0.28f * s}, 0.08f * s, 0.2f * s), Shade(metal, 0.9f));
        break;
    }
}

Drawing Draw(Kind kind, int tier, int size)
{
    const float s = static_cast<float>(size);
    const Color metal = Metal(tier);
    Drawing drawing{std::make_shared<host::Texture>(size, size), std::make_shared<host::Texture>(size, size)};
    host::VectorPainter trophy(*drawing.trophy);
    // The base goes on last: the plate and the globe's stand reach down to 0.62, and the stem,
    // starting at 0.6, covers their ends.
    DrawTop(trophy, kind, metal, s);
    DrawBase(trophy, metal, s);
    // The shadow lies on the floor behind the plinth, cast up and to the right.
    host::VectorPainter shadow(*drawing.shadow);
    const Color dark(0, 0, 0, 0.35f);
    // The shadow depends on the size alone, so all kinds and tiers cast the same shape.
    shadow.FillPolygon(Ellipse({0.56f * s, 0.88f * s}, 0.34f * s, 0.07f * s), dark);
    shadow.FillPolygon(Scaled({{0.3f, 0.88f}, {0.7f, 0.88f}, {0.95f, 0.62f}, {0.62f, 0.62f}}, s), dark);
    return drawing;
}

std::shared_ptr<host::Sprite> Whole(const std::shared_ptr<host::Texture>& texture, const std::string& name)
{
    const host::Rect rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return std::make_shared<host::Sprite>(texture, rect, host::SpriteBorder{}, name);
}

} // namespace

std::shared_ptr<host::Sprite> TrophyArt::Trophy(Kind kind, int tier, const std::string& name, int size)
{
    const auto key = std::make_tuple(kind, tier, size);
    auto it = Drawings().find(key);
    if (it == Drawings().end()) it = Drawings().emplace(key, Draw(kind, tier, size)).first;
    const std::string path = ShadowPath(name);
    // The path leaves out the size, so drawing the same name again at another size replaces its
    // earlier shadow.
    Shadows()[path] = Whole(it->second.shadow, path);
    // Each call makes a new sprite with its own name, while the texture under it is shared.
    return Whole(it->second.trophy, name);
}

std::shared_ptr<host::Sprite> TrophyArt::LoadShadow(const std::string& path)
{
    const auto it = Shadows().find(path);
    return it == Shadows().end() ? nullptr : it->second;
}

std::string TrophyArt::ShadowPath(const std::string& trophyName) { return "TrophyShadows/" + trophyName + "Shadow"; }

void TrophyArt::Clear()
{
    // After this LoadShadow finds nothing until Trophy has run again for the name.
    Drawings().clear();
    Shadows().clear();
}
