#include "match/SlotDistances.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using Points = std::array<PitchCoord, SlotDistances::Slots>;

// Every cell on the pitch and a margin around it measures as PitchCoord::Distance does, for a
// line-up's points, points off the pitch, and all eleven on one cell, each set replacing the last.
TEST(SlotDistances, MeasureEveryCellAsThePitchDoes)
{
    const Points lineUp{PitchCoord(10, 0), PitchCoord(3, 5),   PitchCoord(8, 4),  PitchCoord(12, 4),
                        PitchCoord(17, 5), PitchCoord(2, 12),  PitchCoord(7, 11), PitchCoord(13, 11),
                        PitchCoord(18, 12), PitchCoord(8, 20), PitchCoord(12, 20)};
    const Points offPitch{PitchCoord(-3, -1), PitchCoord(24, 30), PitchCoord(0, 28), PitchCoord(20, 0),
                          PitchCoord(-7, 14), PitchCoord(27, -4), PitchCoord(1, 1),  PitchCoord(19, 27),
                          PitchCoord(10, 14), PitchCoord(-1, 29), PitchCoord(21, -1)};
    Points stacked;
    stacked.fill(PitchCoord(5, 9));
    SlotDistances distances;
    for (const Points& points : {lineUp, offPitch, stacked}) {
        distances.Reset(points);
        SlotDistances::Row row{};
        for (int y = -4; y < 33; ++y)
            for (int x = -4; x < 25; ++x) {
                distances.To(PitchCoord(x, y), row);
                for (size_t slot = 0; slot < SlotDistances::Slots; ++slot)
                    ASSERT_EQ(row[slot], points[slot].Distance(PitchCoord(x, y)))
                        << "slot " << slot << " at " << x << "," << y;
            }
    }
}

} // namespace
