/*
 * Repaints pixels by matching their hue against a list of marker colours and giving the matches
 * the new colour, while keeping their light and shade. Colourize_Pixel does the work through the
 * two HSL conversions; Colourize_Image runs it over a whole texture copy, Colourize_ImageElement
 * over one rectangle of a buffer the caller owns. Nothing is kept between calls.
 */
#include "screens/highlights/Colourizer.h"

#include "host/core/Mathf.h"
#include "host/sdl/Texture.h"
#include "screens/highlights/SpritePageElement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

uint8_t RoundByte(float value) { return static_cast<uint8_t>(std::clamp(std::floor(value + 0.5f), 0.0f, 255.0f)); }

// Shortest way round the 256-step hue circle: 250 and 5 give 373 % 256 = 117, then |117 - 128| =
// 11. The second modulo is for negative sums, as with 0 and 255: -127 becomes 129, so the distance
// is 1.
int HueDistance(int a, int b)
{
    const int around = ((128 + a - b) % 256 + 256) % 256;
    return std::abs(around - 128);
}

} // namespace

// One channel of the colour wheel: it climbs from v1 to v2 over the first sixth, stays at v2 until
// a half, falls back by two thirds and rests at v1. A single wrap is enough, since the callers
// here with a shifted hue go at most a third past either end.
float Colourizer::Colourize_Hue_2_RGB(float v1, float v2, float vH)
{
    if (vH < 0.0f) vH += 1.0f;
    if (vH > 1.0f) vH -= 1.0f;
    if (6.0f * vH < 1.0f) return v1 + (v2 - v1) * 6.0f * vH;
    if (2.0f * vH < 1.0f) return v2;
    if (3.0f * vH < 2.0f) return v1 + (v2 - v1) * (2.0f / 3.0f - vH) * 6.0f;
    return v1;
}

float Colourizer::Colourize_Hue_2_RGB_FIXED(float vH) { return Colourize_Hue_2_RGB(0.0f, 1.0f, vH); }

// Pure red (255, 0, 0) gives hue 0, saturation 255 and lightness 128; pure green gives hue 85 and
// pure blue 170. Alpha passes through.
host::Color32 Colourizer::Colourize_RGBtoHSL(host::Color32 colour)
{
    const float r = colour.r / 255.0f;
    const float g = colour.g / 255.0f;
    const float b = colour.b / 255.0f;
    const float mx = std::max({r, g, b});
    const float mn = std::min({r, g, b});
    const float delta = mx - mn;
    const float l = (mx + mn) / 2.0f;
    float h = 0.0f;
    float s = 0.0f;
    // Greys skip this block, which would divide by a zero delta, and keep hue and saturation 0.
    if (delta != 0.0f) {
        s = l < 0.5f ? delta / (mx + mn) : delta / (2.0f - mx - mn);
        const float dR = ((mx - r) / 6.0f + delta / 2.0f) / delta;
        const float dG = ((mx - g) / 6.0f + delta / 2.0f) / delta;
        const float dB = ((mx - b) / 6.0f + delta / 2.0f) / delta;
        if (r == mx)
            h = dB - dG;
        else if (g == mx)
            h = 1.0f / 3.0f + dR - dB;
        else
            h = 2.0f / 3.0f + dG - dR;
        if (h < 0.0f) h += 1.0f;
        if (h > 1.0f) h -= 1.0f;
    }
    // Black reads as full saturation, so that it is told apart from the greys.
    return {RoundByte(255.0f * h), l == 0.0f ? uint8_t{255} : RoundByte(255.0f * s), RoundByte(255.0f * l), colour.a};
}

host::Color32 Colourizer::Colourize_HSL_to_RGB(host::Color32 colour)
{
    const float h = colour.r / 255.0f;
    const float s = colour.g / 255.0f;
    const float l = colour.b / 255.0f;
    if (s == 0.0f) {
        const auto grey = static_cast<uint8_t>(std::floor(255.0f * l));
        return {grey, grey, grey, colour.a};
    }
    const float q = l < 0.5f ? l * (1.0f + s) : (l + s) - s * l;
    const float p = 2.0f * l - q;
    // Red, green and blue read the same curve a third of a turn apart. With p = 0, q = 1 and h =
    // 0, red is read at 1/3 and gets 1, green at 0 gets 0, and blue wraps to 2/3, where the curve
    // is back at 0.
    return {RoundByte(255.0f * Colourize_Hue_2_RGB(p, q, h + 1.0f / 3.0f)), RoundByte(255.0f * Colourize_Hue_2_RGB(p, q, h)),
            RoundByte(255.0f * Colourize_Hue_2_RGB(p, q, h - 1.0f / 3.0f)), colour.a};
}

host::Color32 Colourizer::Colourize_Pixel(host::Color32 pixel, const std::vector<TColourizer>& pColourizers)
{
    if (pixel.a == 0) return pixel;
    const host::Color32 hsl = Colourize_RGBtoHSL(pixel);
    // Greys and black are outline and boots: never club colours.
    if (hsl.g == 0 || (hsl.g == 255 && hsl.b == 0)) return pixel;
    // Matching uses hue alone, so a dark and a light pixel of one marker go to the same
    // colourizer. Without a match the pixel comes back unchanged.
    const TColourizer* chosen = nullptr;
    for (const TColourizer& c : pColourizers)
        if (HueDistance(c.iHue, hsl.r) <= c.iVariance) chosen = &c;
    if (!chosen) return pixel;
    const host::Color32 target = Colourize_RGBtoHSL(chosen->cNewColour);
    const float lightness = target.b / 128.0f;
    const float k = lightness > 1.0f ? 1.2f * lightness : 1.0f;
    // Lightness 128 is the marker's neutral shade and lands exactly on the target's lightness;
    // other pixels keep their offset from it, widened for light targets. For a target of 200, k is
    // 1.2 * 1.5625 = 1.875, so a pixel of 100 gets a shade of -52 and ends at 148.
    const int shade = static_cast<int>(k * static_cast<float>(hsl.b - 128));
    const auto newLightness = static_cast<uint8_t>(std::clamp(target.b + shade, 0, 255));
    host::Color32 out = Colourize_HSL_to_RGB({target.r, target.g, newLightness, 255});
    out.a = static_cast<uint8_t>(pixel.a * chosen->cNewColour.a / 255);
    return out;
}

std::vector<host::Color32> Colourizer::Colourize_Image(const host::Texture& pSrc, const std::vector<TColourizer>& pColourizers)
{
    std::vector<host::Color32> pixels = pSrc.GetPixels32();
    // Artwork has few colours among its many pixels: each one's result is remembered in a small
    // table by its value (a clash only works it out again).
    constexpr size_t kSlots = 4096;
    struct Slot {
        host::Color32 in, out;
        bool filled = false;
    };
    // The table lives for one call only, because its results depend on this list of colourizers.
    std::vector<Slot> seen(kSlots);
    for (host::Color32& pixel : pixels) {
        const uint32_t key = static_cast<uint32_t>(pixel.r) | static_cast<uint32_t>(pixel.g) << 8 |
                             static_cast<uint32_t>(pixel.b) << 16 | static_cast<uint32_t>(pixel.a) << 24;
        // The top 12 of the 32 product bits pick the slot, which gives 0 to 4095: the shift and
        // kSlots have to change together.
        Slot& slot = seen[(key * 2654435761u) >> 20];
        if (!slot.filled || slot.in != pixel) slot = {pixel, Colourize_Pixel(pixel, pColourizers), true};
        pixel = slot.out;
    }
    return pixels;
}

void Colourizer::Colourize_ImageElement(const host::Texture& pTex, const std::vector<TColourizer>& pColourizers,
                                        const SpritePageElement& pEle)
{
    // Only the first colourizer's buffer is used; pTex supplies nothing but the size, which the
    // buffer must match or it is left untouched.
    if (pColourizers.empty() || !pColourizers.front().pBuf) return;
    std::vector<host::Color32>& buf = *pColourizers.front().pBuf;
    const int width = pTex.Width();
    const int height = pTex.Height();
    if (buf.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) return;
    const int x0 = host::Mathf::FloorToInt(pEle.fU0 * static_cast<float>(width - 1));
    const int y0 = host::Mathf::FloorToInt((1.0f - pEle.fV0) * static_cast<float>(height - 1));
    // The walk goes down and right from the corner; what lies past the image is left out.
    const int rows = std::min<int>(pEle.iBRY, height - y0);
    const int columns = std::min<int>(pEle.iBRX, width - x0);
    // A corner left of or above the image starts at the first pixel inside it: x0 = -3 starts j at
    // 3.
    for (int i = std::max(0, -y0); i < rows; ++i)
        for (int j = std::max(0, -x0); j < columns; ++j) {
            // y0 counts from the top while the buffer's row 0 is the bottom, hence the flip: in a
            // height of 64, y0 = 0 is row 63. The pixel is repainted in place, so a second pass
            // over it matches against the new colour.
            host::Color32& pixel = buf[static_cast<size_t>(height - 1 - (y0 + i)) * static_cast<size_t>(width) + static_cast<size_t>(x0 + j)];
            pixel = Colourize_Pixel(pixel, pColourizers);
        }
}
