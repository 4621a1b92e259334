#pragma once

#include "host/core/Color32.h"

#include <vector>

namespace host {
class Texture;
}
struct SpritePageElement;

// Repaints images by hue, so that one grey-and-marker artwork shows any club's colours. A packed
// HSL value keeps hue, saturation and lightness (0-255 each) in the red, green and blue bytes.
class Colourizer {
public:
    struct TColourizer {
        // Marker hue, 0-255 a full turn.
        int32_t iHue = 0;
        int32_t iVariance = 0;
        // Its alpha scales the pixel's.
        host::Color32 cNewColour;
        // For Colourize_ImageElement: the pixels worked on (row 0 at the bottom).
        std::vector<host::Color32>* pBuf = nullptr;
    };

    static host::Color32 Colourize_RGBtoHSL(host::Color32 colour);
    static host::Color32 Colourize_HSL_to_RGB(host::Color32 colour);
    static float Colourize_Hue_2_RGB(float v1, float v2, float vH);
    static float Colourize_Hue_2_RGB_FIXED(float vH);
    // The texture's pixels recoloured (row 0 at the bottom); the texture stays as it is.
    static std::vector<host::Color32> Colourize_Image(const host::Texture& pSrc, const std::vector<TColourizer>& pColourizers);
    // Recolours one element's rectangle of pTex in the first colourizer's buffer, clipped to the
    // image.
    static void Colourize_ImageElement(const host::Texture& pTex, const std::vector<TColourizer>& pColourizers,
                                       const SpritePageElement& pEle);
    // One pixel through the list: the last colourizer whose hue matches decides.
    static host::Color32 Colourize_Pixel(host::Color32 pixel, const std::vector<TColourizer>& pColourizers);
};
