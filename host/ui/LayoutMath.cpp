/*
 * Plain arithmetic for stacks and grids, with no knowledge of objects: sizes go in, and totals,
 * slots or cells come out, measured from the left or top edge. The StackTotal functions say what a
 * stack asks for, and StackMainAxis calls the same total again to share out the room it really
 * got, so request and placing follow one rule. For grids the column count comes first, and rows,
 * extent and positions follow from it. Result vectors belong to the caller and are refilled on
 * each call.
 */
#include "host/ui/LayoutMath.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Forcing lifts a share to at least 1 but does not level them: shares of 0 and 3 become 1 and 3,
// so the second child still gets three quarters of the spare room.
float FlexibleOf(const LayoutSizes& s, bool forceExpand) { return forceExpand ? std::max(s.flexible, 1.0f) : s.flexible; }

} // namespace

LayoutSizes LayoutMath::StackTotalMain(const std::vector<LayoutSizes>& sizes, float padding, float spacing,
                                       bool forceExpand)
{
    LayoutSizes total{padding, padding, 0.0f};
    for (size_t i = 0; i < sizes.size(); ++i) {
        // Spacing goes between neighbours only: minimums of 40 and 60 with padding 10 and spacing
        // 5 add up to 115.
        const float gap = i > 0 ? spacing : 0.0f;
        total.min += sizes[i].min + gap;
        // A preferred size below the minimum counts as the minimum, so the preferred total cannot
        // fall below the minimum total.
        total.preferred += std::max(sizes[i].preferred, sizes[i].min) + gap;
        total.flexible += FlexibleOf(sizes[i], forceExpand);
    }
    return total;
}

LayoutSizes LayoutMath::StackTotalCross(const std::vector<LayoutSizes>& sizes, float padding)
{
    // Starting from 0 makes negative "no opinion" values drop out of the maximum.
    LayoutSizes total{0.0f, 0.0f, 0.0f};
    for (const LayoutSizes& s : sizes) {
        total.min = std::max(total.min, s.min);
        total.preferred = std::max(total.preferred, std::max(s.preferred, s.min));
        total.flexible = std::max(total.flexible, s.flexible);
    }
    total.min += padding;
    total.preferred += padding;
    return total;
}

// Works in two stages: a common factor takes the children from minimum towards preferred, then the
// spare room is shared by flexible weight. Take two controlled children of minimum 50 and
// preferred 100, the second with flexible 1, and no padding, spacing or forcing. With 150
// available the factor is 0.5 and both get 75; with 260 the factor is 1, 60 is spare, and they get
// 100 and 160.
void LayoutMath::StackMainAxis(const std::vector<LayoutSizes>& sizes, const std::vector<float>& current,
                               float available, float paddingStart, float paddingEnd, float spacing, float alignment,
                               bool controlSize, bool forceExpand, std::vector<LayoutSlot>& out)
{
    const size_t n = sizes.size();
    out.assign(n, {});
    if (n == 0) return;

    // Scratch kept between calls: layout runs every frame.
    static thread_local std::vector<LayoutSizes> used;
    used.resize(n);
    for (size_t i = 0; i < n; ++i) {
        used[i] = sizes[i];
        // A size that is not controlled is fixed, so minimum and preferred are both the current
        // one and the growth factor has no effect on it.
        if (!controlSize) used[i] = {current[i], current[i], sizes[i].flexible};
    }
    const LayoutSizes total = StackTotalMain(used, paddingStart + paddingEnd, spacing, forceExpand);

    // Between min and preferred the children grow together; beyond preferred the spare space goes
    // to the flexible ones (all of them when force-expanding).
    const float minToPref = total.preferred > total.min
                                ? std::clamp((available - total.min) / (total.preferred - total.min), 0.0f, 1.0f)
                                : 1.0f;
    float spare = available - total.preferred;
    const float flexUnit = spare > 0 && total.flexible > 0 ? spare / total.flexible : 0.0f;

    float pos = paddingStart;
    if (total.flexible <= 0 || spare < 0) {
        // Nothing takes the spare room: the whole run is aligned inside the container.
        const float runLength = Lerp(total.min, total.preferred, minToPref);
        // The run's length includes padding and spacing. With 300 available, a run of 200 and
        // alignment 0.5, everything moves by 50. When even the minimums do not fit, the shift is
        // held at 0 and the run overflows at its end.
        pos += std::max(0.0f, available - runLength) * alignment;
    }
    for (size_t i = 0; i < n; ++i) {
        const float base = Lerp(used[i].min, std::max(used[i].preferred, used[i].min), minToPref);
        const float extra = flexUnit * FlexibleOf(used[i], forceExpand);
        if (controlSize) {
            out[i] = {pos, base + extra};
        } else {
            // The child keeps its size; its slot widens and the child is aligned in it.
            out[i] = {pos + extra * alignment, current[i]};
        }
        // Advances by the whole slot, including extra room the child itself may not fill.
        pos += base + extra + spacing;
    }
}

void LayoutMath::StackCrossAxis(const std::vector<LayoutSizes>& sizes, const std::vector<float>& current,
                                float available, float paddingStart, float paddingEnd, float alignment,
                                bool controlSize, bool forceExpand, std::vector<LayoutSlot>& out)
{
    const size_t n = sizes.size();
    out.assign(n, {});
    const float inner = available - paddingStart - paddingEnd;
    for (size_t i = 0; i < n; ++i) {
        float size = current[i];
        if (controlSize) {
            // Grow to the band when flexible, else up to the preferred size; never below the minimum.
            const float cap = FlexibleOf(sizes[i], forceExpand) > 0 ? inner : std::max(sizes[i].preferred, sizes[i].min);
            // The minimum is applied last and wins over the band: with 100 inside, a preferred
            // size of 60 gives 60, but a minimum of 120 gives 120.
            size = std::max(std::min(inner, cap), sizes[i].min);
        }
        // A child larger than the band gets a negative offset: 120 in 100 at alignment 0.5 starts
        // 10 before the padding edge and sticks out equally on both sides.
        out[i] = {paddingStart + (inner - size) * alignment, size};
    }
}

int LayoutMath::GridColumns(int childCount, float width, const LayoutPadding& padding, Vector2 cellSize,
                            Vector2 spacing, int fixedColumns)
{
    if (fixedColumns > 0) return fixedColumns;
    const float inner = width - padding.left - padding.right;
    const float step = cellSize.x + spacing.x;
    // There is one gap fewer than columns, so one spacing is added before dividing: 320 inside
    // with cells of 100 and spacing 10 gives 330 / 110 = 3. The small addition keeps rounding from
    // losing a column that fits exactly.
    int columns = step > 0 ? static_cast<int>(std::floor((inner + spacing.x + 0.001f) / step)) : 1;
    columns = std::max(columns, 1);
    // Columns that no child would fill are left out, so that alignment works on the cells really
    // used.
    if (childCount > 0) columns = std::min(columns, childCount);
    return columns;
}

void LayoutMath::Grid(int childCount, Vector2 containerSize, const LayoutPadding& padding, Vector2 cellSize,
                      Vector2 spacing, int fixedColumns, Vector2 alignment, std::vector<Rect>& out)
{
    out.clear();
    if (childCount <= 0) return;
    const int columns = GridColumns(childCount, containerSize.x, padding, cellSize, spacing, fixedColumns);
    const int rows = (childCount + columns - 1) / columns;
    const float usedW = columns * cellSize.x + (columns - 1) * spacing.x;
    const float usedH = rows * cellSize.y + (rows - 1) * spacing.y;
    const float innerW = containerSize.x - padding.left - padding.right;
    const float innerH = containerSize.y - padding.top - padding.bottom;
    // The block is aligned as a whole, and a last row that is not full starts at the same left
    // edge as the others.
    const float startX = padding.left + (innerW - usedW) * alignment.x;
    const float startY = padding.top + (innerH - usedH) * alignment.y;
    out.reserve(childCount);
    for (int i = 0; i < childCount; ++i) {
        // Row by row: with 3 columns, index 6 lands in column 0 of row 2.
        const int col = i % columns;
        const int row = i / columns;
        out.push_back({startX + col * (cellSize.x + spacing.x), startY + row * (cellSize.y + spacing.y), cellSize.x,
                       cellSize.y});
    }
}

Vector2 LayoutMath::GridPreferredSize(int childCount, const LayoutPadding& padding, Vector2 cellSize, Vector2 spacing,
                                      int columns)
{
    // An empty grid asks for its padding alone.
    if (childCount <= 0) return {padding.left + padding.right, padding.top + padding.bottom};
    // Keeps the divisor below at 1 or more and ignores columns beyond the children: 2 children
    // with 5 columns are measured as 2 columns.
    columns = std::max(1, std::min(columns, childCount));
    const int rows = (childCount + columns - 1) / columns;
    return {padding.left + padding.right + columns * cellSize.x + (columns - 1) * spacing.x,
            padding.top + padding.bottom + rows * cellSize.y + (rows - 1) * spacing.y};
}

} // namespace host
