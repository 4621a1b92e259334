#pragma once

#include "ui/framework/ScreenLayout.h"

// Cards of one size in rows from the top, `columns` to a row, centred across their parent.
inline ui::Placement CardGridPlace(int card, int columns, host::Vector2 size, float top)
{
    constexpr float kGap = 10.0f;
    const int column = card % columns;
    const int row = card / columns;
    const float width = columns * size.x + (columns - 1) * kGap;
    const float x = -width / 2 + column * (size.x + kGap) + size.x / 2;
    return ui::At({0.5f, 1}, {x, top - row * (size.y + kGap)}, size);
}
