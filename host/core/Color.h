#pragma once

#include <cstdint>

namespace host {

// An RGBA colour with components from 0 to 1, as the widgets and the game's colour helpers use it.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255)
    {
        return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
    }

    static constexpr Color White() { return Color(1, 1, 1, 1); }
    static constexpr Color Black() { return Color(0, 0, 0, 1); }
    static constexpr Color Clear() { return Color(0, 0, 0, 0); }

    bool operator==(const Color&) const = default;
};

} // namespace host
