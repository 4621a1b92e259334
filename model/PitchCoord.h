#pragma once

#include <cstdint>

// A cell of the match engine's pitch grid.
struct PitchCoord {
    int32_t x = 0;
    int32_t y = 0;

    PitchCoord() = default;
    PitchCoord(int32_t inX, int32_t inY) : x(inX), y(inY) {}

    // A step across the pitch (x) counts half a step along it (y); the halving truncates.
    int32_t Distance(const PitchCoord& other) const
    {
        const int32_t dx = other.x > x ? other.x - x : x - other.x;
        const int32_t dy = other.y > y ? other.y - y : y - other.y;
        return dy + dx / 2;
    }

    bool operator==(const PitchCoord&) const = default;
};
