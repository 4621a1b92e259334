#pragma once

#include "model/PitchCoord.h"

#include <array>
#include <cstddef>
#include <cstdint>

// A line-up's eleven slot points held axis by axis, so that their distances to a cell (as
// PitchCoord::Distance counts them) are worked out side by side: the match engine's fatigue pass
// and pass weights measure eleven of them on nearly every tick.
class SlotDistances {
public:
    static constexpr size_t Slots = 11;
    // Padded to a whole number of four-wide steps; the pad measures from the point (0, 0).
    static constexpr size_t Lanes = 12;
    using Row = std::array<int32_t, Lanes>;

    void Reset(const std::array<PitchCoord, Slots>& points)
    {
        for (size_t slot = 0; slot < Slots; ++slot) {
            m_x[slot] = points[slot].x;
            m_y[slot] = points[slot].y;
        }
    }
    // row[slot] is points[slot].Distance(cell).
    void To(PitchCoord cell, Row& row) const
    {
        for (size_t lane = 0; lane < Lanes; ++lane) {
            const int32_t dx = cell.x > m_x[lane] ? cell.x - m_x[lane] : m_x[lane] - cell.x;
            const int32_t dy = cell.y > m_y[lane] ? cell.y - m_y[lane] : m_y[lane] - cell.y;
            row[lane] = dy + dx / 2;
        }
    }

private:
    Row m_x{};
    Row m_y{};
};
