#include "host/sdl/Texture.h"
#include "screens/highlights/Colourizer.h"
#include "screens/highlights/SpritePageElement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace host {
// Colours in failure messages.
void PrintTo(const Color32& c, std::ostream* os) { *os << "(" << +c.r << "," << +c.g << "," << +c.b << "," << +c.a << ")"; }
} // namespace host

namespace {

using host::Color32;
using TColourizer = Colourizer::TColourizer;

Color32 Recolour(Color32 pixel, std::vector<TColourizer> list) { return Colourizer::Colourize_Pixel(pixel, list); }

TColourizer ToColour(int hue, Color32 colour) { return {hue, 3, colour, nullptr}; }

TEST(Colourizer, MarkerPixelsTakeTheNewColourWithTheirShadeAndAlpha)
{
    const Color32 blue{0, 0, 255, 255};
    struct Case {
        Color32 pixel;
        TColourizer colourizer;
        Color32 expected;
    };
    const Case cases[] = {
        {{255, 0, 0, 255}, ToColour(0, blue), {1, 1, 255, 255}},
        {{128, 0, 0, 255}, ToColour(0, blue), {0, 0, 128, 255}},
        {{255, 0, 0, 255}, ToColour(0, {0, 0, 255, 128}), {1, 1, 255, 128}},
        // The pixel's own alpha is scaled by the new colour's.
        {{255, 0, 0, 128}, ToColour(0, blue), {1, 1, 255, 128}},
        // Hue 254 lies 2 from hue 0; 4 away does not match.
        {Colourizer::Colourize_HSL_to_RGB({254, 255, 128, 255}), ToColour(0, blue), {1, 1, 255, 255}},
        {Colourizer::Colourize_HSL_to_RGB({4, 255, 128, 255}), ToColour(0, blue), Colourizer::Colourize_HSL_to_RGB({4, 255, 128, 255})},
        // Greys, black and transparent pixels are never touched.
        {{128, 128, 128, 255}, ToColour(0, blue), {128, 128, 128, 255}},
        {{0, 0, 0, 255}, ToColour(0, blue), {0, 0, 0, 255}},
        {{255, 0, 0, 0}, ToColour(0, blue), {255, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(Recolour(c.pixel, {c.colourizer}), c.expected);

    // Light club colours spread the marker's shading 1.2 x l' / 128 times as much: a marker darker
    // than mid-grey gives a darker club colour than the plain one.
    const Color32 light{255, 255, 128, 255};
    const Color32 darkMarker = Colourizer::Colourize_HSL_to_RGB({0, 255, 100, 255});
    const Color32 lightHsl = Colourizer::Colourize_RGBtoHSL(light);
    const Color32 result = Colourizer::Colourize_RGBtoHSL(Recolour(darkMarker, {ToColour(0, light)}));
    const int k28 = static_cast<int>(1.2f * lightHsl.b / 128.0f * -28.0f);
    EXPECT_NEAR(result.b, lightHsl.b + k28, 2);
}

TEST(Colourizer, EveryColourizerTestsTheOriginalHueAndTheLastMatchDecides)
{
    const Color32 red{255, 0, 0, 255};
    const Color32 green{0, 255, 0, 255};
    // The first turns red to green (hue 85); the second, at hue 85, must not see that result.
    EXPECT_EQ(Recolour(red, {ToColour(0, green), ToColour(85, {0, 0, 255, 255})}), Recolour(red, {ToColour(0, green)}));
    // Two that match: the later one's colour.
    EXPECT_EQ(Recolour(red, {ToColour(0, green), ToColour(1, {0, 0, 255, 255})}), (Color32{1, 1, 255, 255}));
}

TEST(Colourizer, HslRoundTripsAndReadsBlackAsFullSaturation)
{
    EXPECT_EQ(Colourizer::Colourize_RGBtoHSL({0, 0, 0, 7}), (Color32{0, 255, 0, 7}));
    EXPECT_EQ(Colourizer::Colourize_RGBtoHSL({255, 255, 255, 255}), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(Colourizer::Colourize_RGBtoHSL({0, 0, 255, 255}), (Color32{170, 255, 128, 255}));
    EXPECT_EQ(Colourizer::Colourize_HSL_to_RGB({0, 0, 100, 9}), (Color32{100, 100, 100, 9}));
    EXPECT_FLOAT_EQ(Colourizer::Colourize_Hue_2_RGB_FIXED(0.1f), 0.6f);
    EXPECT_FLOAT_EQ(Colourizer::Colourize_Hue_2_RGB_FIXED(0.3f), 1.0f);
    EXPECT_FLOAT_EQ(Colourizer::Colourize_Hue_2_RGB_FIXED(0.6f), 0.4f);
    EXPECT_FLOAT_EQ(Colourizer::Colourize_Hue_2_RGB_FIXED(-0.2f), 0.0f);
}

TEST(Colourizer, AnElementWalksDownFromItsCornerAndStopsAtTheImagesEdge)
{
    host::Texture tex(8, 4);
    std::vector<Color32> buf(32, Color32{255, 0, 0, 255});
    const std::vector<TColourizer> list{{0, 3, {0, 0, 255, 255}, &buf}};
    // Top-left corner at column 6 of the top row, 5 x 3 pixels: only columns 6 and 7 exist.
    SpritePageElement ele;
    ele.fU0 = 6.0f / 7.0f;
    ele.fV0 = 1.0f;
    ele.iBRX = 5;
    ele.iBRY = 3;
    Colourizer::Colourize_ImageElement(tex, list, ele);
    int changed = 0;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 8; ++column) {
            const bool inside = column >= 6 && row >= 1;  // rows 1-3 from the bottom are the top three
            const Color32 pixel = buf[static_cast<size_t>(row * 8 + column)];
            EXPECT_EQ(pixel.b == 255, inside) << row << "," << column;
            changed += pixel.b == 255;
        }
    EXPECT_EQ(changed, 6);

    // The whole image through Colourize_Image leaves the texture as it was.
    tex.SetPixels32(std::vector<Color32>(32, Color32{255, 0, 0, 255}));
    const std::vector<Color32> recoloured = Colourizer::Colourize_Image(tex, list);
    EXPECT_EQ(recoloured[5], (Color32{1, 1, 255, 255}));
    EXPECT_EQ(tex.GetPixels32()[5], (Color32{255, 0, 0, 255}));
}

TEST(Colourizer, AWholeImageIsRecolouredAsItsPixelsAreOneByOne)
{
    // Runs of one colour and thousands of scattered ones (more than the image's table of worked
    // out colours holds), some transparent, some greys, under two markers.
    constexpr int kSide = 128;
    host::Texture tex(kSide, kSide);
    std::vector<Color32> pixels(kSide * kSide);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const auto n = static_cast<uint32_t>(i < 2000 ? i / 100 : i * 2654435761u);
        pixels[i] = {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16),
                     static_cast<uint8_t>(i % 7 == 0 ? 0 : 255)};
    }
    for (size_t i = 0; i < 100; ++i) pixels[3000 + i] = {90, 90, 90, 255};
    tex.SetPixels32(pixels);
    const std::vector<TColourizer> list{{0, 20, {0, 0, 255, 255}, nullptr}, {85, 20, {255, 255, 0, 200}, nullptr}};
    const std::vector<Color32> recoloured = Colourizer::Colourize_Image(tex, list);
    ASSERT_EQ(recoloured.size(), pixels.size());
    size_t wrong = 0, changed = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        wrong += recoloured[i] != Colourizer::Colourize_Pixel(pixels[i], list);
        changed += recoloured[i] != pixels[i];
    }
    EXPECT_EQ(wrong, 0u);
    EXPECT_GT(changed, pixels.size() / 10);
}

} // namespace
