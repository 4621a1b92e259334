/*
 * Turns a sponsor id into a small badge. The id is looked up to get an image number, and that
 * number alone decides the shape and both colours, so equal numbers give equal drawings. Sprite
 * draws a badge on the first request and keeps it until Clear; Show passes that badge on to an
 * image and writes the initials beside it.
 */
#include "ui/stadium/SponsorLogo.h"

#include "host/core/Color.h"
#include "host/sdl/Sprite.h"
#include "host/sdl/Texture.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/ui/VectorPainter.h"
#include "simulation/SponsorshipManager.h"

#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <numbers>
#include <sstream>
#include <vector>

namespace SponsorLogo {

namespace {

constexpr int kSize = 56;

const std::array<host::Color, 8> kPalette = {{
    {0.80f, 0.10f, 0.15f, 1}, {0.10f, 0.30f, 0.70f, 1}, {0.95f, 0.75f, 0.10f, 1}, {0.10f, 0.55f, 0.30f, 1},
    {0.55f, 0.20f, 0.60f, 1}, {0.95f, 0.45f, 0.10f, 1}, {0.15f, 0.15f, 0.18f, 1}, {0.10f, 0.65f, 0.75f, 1},
}};

// Keyed by image number and not by sponsor id, so sponsors with the same image share one sprite.
std::map<uint32_t, std::shared_ptr<host::Sprite>>& Kept()
{
    static std::map<uint32_t, std::shared_ptr<host::Sprite>> kept;
    return kept;
}

// A regular polygon of `corners` around the centre, turned by `turn` of a corner's angle.
std::vector<host::Vector2> Polygon(int corners, float radius, float turn)
{
    std::vector<host::Vector2> points;
    points.reserve(static_cast<size_t>(corners));
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(corners);
    for (int i = 0; i < corners; ++i) {
        const float angle = step * (static_cast<float>(i) + turn);
        points.push_back({kSize / 2.0f + radius * std::cos(angle), kSize / 2.0f + radius * std::sin(angle)});
    }
    return points;
}

// With no turn the four corners lie right, left, above and below the centre, which gives a
// diamond; half a turn moves them onto the diagonals, which gives an upright square.
void FillShape(host::VectorPainter& painter, uint32_t shape, float radius, host::Color colour)
{
    switch (shape) {
    case 0: painter.FillCircle({kSize / 2.0f, kSize / 2.0f}, radius, colour); break;
    case 1: painter.FillPolygon(Polygon(4, radius, 0.0f), colour); break;
    case 2: painter.FillPolygon(Polygon(6, radius, 0.5f), colour); break;
    default: painter.FillPolygon(Polygon(4, radius, 0.5f), colour); break;
    }
}

std::shared_ptr<host::Sprite> Draw(uint32_t image)
{
    // Image 10 takes colour 10 % 8 = 2 as primary, (1 + 10 + 3) % 8 = 6 as secondary and shape (10
    // / 3) % 4 = 3, the square.
    const host::Color primary = kPalette[image % kPalette.size()];
    const host::Color secondary = kPalette[(image / kPalette.size() + image + 3) % kPalette.size()];
    const uint32_t shape = (image / 3) % 4;
    auto texture = std::make_shared<host::Texture>(kSize, kSize);
    host::VectorPainter painter(*texture);
    // The larger shape goes down first; the smaller one then covers its middle and leaves a rim of
    // about five pixels.
    FillShape(painter, shape, kSize * 0.47f, secondary);
    FillShape(painter, shape, kSize * 0.38f, primary);
    const host::Rect whole(0, 0, static_cast<float>(kSize), static_cast<float>(kSize));
    return std::make_shared<host::Sprite>(std::move(texture), whole, host::SpriteBorder{}, "sponsor" + std::to_string(image));
}

} // namespace

std::shared_ptr<host::Sprite> Sprite(int32_t sponsor)
{
    const std::optional<uint32_t> image = SponsorshipManager::GetSponsorImage(sponsor);
    if (!image) return nullptr;
    // The subscript adds an empty slot for a new number, and the reference lets the drawing go
    // straight into it.
    std::shared_ptr<host::Sprite>& kept = Kept()[*image];
    if (!kept) kept = Draw(*image);
    return kept;
}

std::string Initials(const std::string& name)
{
    std::istringstream words(name);
    std::string word;
    std::string initials;
    // Extraction skips blanks and yields no empty word, so the first character exists. A one-word
    // name gives one letter, a blank name none.
    while (initials.size() < 2 && words >> word)
        initials += static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    return initials;
}

bool Show(host::Image* image, host::Text* initials, int32_t sponsor)
{
    std::shared_ptr<host::Sprite> sprite = Sprite(sponsor);
    if (!sprite) return false;
    if (image) {
        image->SetSprite(std::move(sprite));
        image->SetColor(host::Color(1, 1, 1, 1));
    }
    if (initials) initials->SetText(Initials(SponsorshipManager::GetSponsorName(sponsor)));
    return true;
}

// A sprite already handed out lives on with its holder; the next request draws a new one.
void Clear() { Kept().clear(); }

} // namespace SponsorLogo
