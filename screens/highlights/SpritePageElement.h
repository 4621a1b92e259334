#pragma once

#include <cstdint>

// One rectangle of a sprite page: corners relative to the sprite's anchor (pixels, y downward)
// and its texture coordinates (V 1 at the texture's top).
struct SpritePageElement {
    int16_t iTLX = 0;
    int16_t iTLY = 0;
    int16_t iBRX = 0;
    int16_t iBRY = 0;
    float fU0 = 0.0f;
    float fU1 = 0.0f;
    float fV0 = 0.0f;
    float fV1 = 0.0f;
    uint32_t uNameHash = 0;
};
