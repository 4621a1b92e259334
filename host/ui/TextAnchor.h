#pragma once

namespace host {

// Where content sits inside a rectangle, by row (upper, middle, lower) and column.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

// 0, 0.5 or 1 across (left to right) and down (top to bottom).
inline float AnchorX(TextAnchor a) { return (static_cast<int>(a) % 3) * 0.5f; }
inline float AnchorY(TextAnchor a) { return (static_cast<int>(a) / 3) * 0.5f; }

} // namespace host
