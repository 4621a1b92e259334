/*
 * Checks the layout arithmetic on plain numbers, with no canvas or objects involved. Each child
 * goes in as a minimum, a preferred and a flexible size, and the resulting slots or cells come
 * back through a vector that the caller passes in. Positions count from the container's start edge
 * with the padding included, so a first row aligned to the start sits at 10, not 0.
 */
#include "host/ui/LayoutMath.h"

#include <gtest/gtest.h>

using host::LayoutMath;
using host::LayoutSizes;
using host::LayoutSlot;

namespace {

// Fixes the padding at 10 on both ends, so the children share the available length less 20.
std::vector<LayoutSlot> Main(const std::vector<LayoutSizes>& sizes, const std::vector<float>& current, float available,
                             float spacing, float alignment, bool control, bool expand)
{
    std::vector<LayoutSlot> out;
    LayoutMath::StackMainAxis(sizes, current, available, 10, 10, spacing, alignment, control, expand, out);
    return out;
}

} // namespace

TEST(LayoutMath, StackMainAxisTable)
{
    const std::vector<LayoutSizes> rows = {{0, 50, 0}, {0, 30, 0}};
    const std::vector<float> own = {50, 30};
    struct Case {
        const char* name;
        float alignment;
        bool control, expand;
        float pos0, size0, pos1, size1;
    };
    // Container 200 long, padding 10 each end, spacing 5: 180 inside, rows need 85.
    const Case cases[] = {
        {"leading, own sizes", 0, false, false, 10, 50, 65, 30},
        {"centred run", 0.5f, false, false, 57.5f, 50, 112.5f, 30},
        {"trailing run", 1, false, false, 105, 50, 160, 30},
        {"controlled and expanded share the spare 95", 0, true, true, 10, 97.5f, 112.5f, 77.5f},
        {"expanded slots without size control", 0, false, true, 10, 50, 112.5f, 30},
        {"expanded slots, centred inside them", 0.5f, false, true, 33.75f, 50, 136.25f, 30},
    };
    // The spare room is 180 - 85 = 95. Centring the run starts it at 10 + 47.5 = 57.5. Expanding
    // adds 47.5 to each slot, so the second starts at 10 + 97.5 + 5 = 112.5, and centring inside a
    // slot adds 23.75.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = Main(rows, own, 200, 5, c.alignment, c.control, c.expand);
        ASSERT_EQ(out.size(), 2u);
        EXPECT_FLOAT_EQ(out[0].position, c.pos0);
        EXPECT_FLOAT_EQ(out[0].size, c.size0);
        EXPECT_FLOAT_EQ(out[1].position, c.pos1);
        EXPECT_FLOAT_EQ(out[1].size, c.size1);
    }
}

TEST(LayoutMath, StackShrinksTowardMinimumWhenShort)
{
    // Preferred 100 + 100 in a 120 container: halfway between min (20 each) and preferred.
    const auto out = Main({{20, 100, 0}, {20, 100, 0}}, {0, 0}, 140, 0, 0, true, false);
    // (120 - 40) / (200 - 40) = 0.5, so each gets 20 + 0.5 * 80 = 60.
    EXPECT_FLOAT_EQ(out[0].size, 60);
    EXPECT_FLOAT_EQ(out[1].position, 70);
    // The padding alone exceeds the 5 available, so the room left is negative.
    const auto tiny = Main({{20, 100, 0}}, {0}, 5, 0, 0, true, false);
    EXPECT_FLOAT_EQ(tiny[0].size, 20);  // never below the minimum
}

TEST(LayoutMath, StackCrossAxis)
{
    std::vector<LayoutSlot> out;
    const std::vector<LayoutSizes> sizes = {{0, 40, 0}, {0, 400, 0}};
    // The band is 100 - 20 = 80, and 40 centred in it starts at 10 + (80 - 40) / 2 = 30.
    LayoutMath::StackCrossAxis(sizes, {40, 400}, 100, 10, 10, 0.5f, true, false, out);
    EXPECT_FLOAT_EQ(out[0].size, 40);
    EXPECT_FLOAT_EQ(out[0].position, 30);
    EXPECT_FLOAT_EQ(out[1].size, 80);  // capped to the band
    LayoutMath::StackCrossAxis(sizes, {40, 400}, 100, 10, 10, 0.5f, true, true, out);
    EXPECT_FLOAT_EQ(out[0].size, 80);  // force-expanded to the band
    LayoutMath::StackCrossAxis(sizes, {40, 400}, 100, 10, 10, 1.0f, false, false, out);
    EXPECT_FLOAT_EQ(out[0].position, 50);  // own size, aligned to the trailing edge
}

TEST(LayoutMath, GroupTotals)
{
    const std::vector<LayoutSizes> sizes = {{10, 50, 0}, {5, 30, 1}};
    // Along the stack sizes add up with padding and one gap: 50 + 30 + 20 + 5 = 105.
    const LayoutSizes main = LayoutMath::StackTotalMain(sizes, 20, 5, false);
    EXPECT_FLOAT_EQ(main.min, 40);
    EXPECT_FLOAT_EQ(main.preferred, 105);
    EXPECT_FLOAT_EQ(main.flexible, 1);
    // Across the stack only the largest child counts: 50 + 20 = 70.
    const LayoutSizes cross = LayoutMath::StackTotalCross(sizes, 20);
    EXPECT_FLOAT_EQ(cross.preferred, 70);
    EXPECT_FLOAT_EQ(LayoutMath::StackTotalMain({}, 20, 5, false).preferred, 20);  // empty group is its padding
}

TEST(LayoutMath, GridFillsRowsAndAligns)
{
    const host::LayoutPadding pad{10, 10, 5, 5};
    std::vector<host::Rect> cells;
    // 250 wide: (250 - 20 + 10) / (100 + 10) -> 2 columns; 5 children -> 3 rows.
    LayoutMath::Grid(5, {250, 400}, pad, {100, 50}, {10, 10}, 0, {0, 0}, cells);
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_FLOAT_EQ(cells[1].x, 120);
    // Rows run down from the top padding: 5 + 50 + 10 = 65, then 60 more.
    EXPECT_FLOAT_EQ(cells[2].y, 65);
    EXPECT_FLOAT_EQ(cells[4].y, 125);
    EXPECT_EQ(LayoutMath::GridColumns(5, 50, pad, {100, 50}, {10, 10}, 0), 1);  // too narrow: still one column
    EXPECT_EQ(LayoutMath::GridColumns(5, 50, pad, {100, 50}, {10, 10}, 3), 3);  // fixed count wins
    // Two columns would fit, but only the one in use is centred: 10 + (230 - 100) / 2 = 75.
    LayoutMath::Grid(1, {250, 400}, pad, {100, 50}, {10, 10}, 0, {0.5f, 0.5f}, cells);
    EXPECT_FLOAT_EQ(cells[0].x, 75);  // centred
    // Five cells in two columns need three rows: 3 * 50 + 2 * 10 + 10 = 180 high.
    const host::Vector2 pref = LayoutMath::GridPreferredSize(5, pad, {100, 50}, {10, 10}, 2);
    EXPECT_FLOAT_EQ(pref.x, 230);
    EXPECT_FLOAT_EQ(pref.y, 180);
}
