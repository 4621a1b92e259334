#pragma once

#include "host/core/Rect.h"
#include "host/core/Vector2.h"

#include <vector>

namespace host {

// What a laid-out child asks for along one axis.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

// Space kept free inside a layout container.
struct LayoutPadding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// A child's place along one axis: distance from the container's leading edge (left or top) and size.
struct LayoutSlot {
    float position = 0.0f;
    float size = 0.0f;
};

// The arithmetic of the layout groups, free of any object so it can be checked on its own.
class LayoutMath {
public:
    // Children placed one after another along the axis. `current` are the children's own sizes,
    // used where the group does not control them. `alignment` is 0 (leading), 0.5 or 1 (trailing).
    static void StackMainAxis(const std::vector<LayoutSizes>& sizes, const std::vector<float>& current, float available,
                              float paddingStart, float paddingEnd, float spacing, float alignment, bool controlSize,
                              bool forceExpand, std::vector<LayoutSlot>& out);

    // Children placed side by side across the axis, each aligned in the same band.
    static void StackCrossAxis(const std::vector<LayoutSizes>& sizes, const std::vector<float>& current, float available,
                               float paddingStart, float paddingEnd, float alignment, bool controlSize,
                               bool forceExpand, std::vector<LayoutSlot>& out);

    // The group's own wish along the main axis (sum) or the cross axis (largest).
    static LayoutSizes StackTotalMain(const std::vector<LayoutSizes>& sizes, float padding, float spacing,
                                      bool forceExpand);
    static LayoutSizes StackTotalCross(const std::vector<LayoutSizes>& sizes, float padding);

    // Grid of equal cells filled row by row from the top left. fixedColumns 0 fits as many
    // columns as the width allows (at least one). Rects are relative to the container's top-left
    // corner with y growing downward.
    static int GridColumns(int childCount, float width, const LayoutPadding& padding, Vector2 cellSize, Vector2 spacing,
                           int fixedColumns);
    static void Grid(int childCount, Vector2 containerSize, const LayoutPadding& padding, Vector2 cellSize,
                     Vector2 spacing, int fixedColumns, Vector2 alignment, std::vector<Rect>& out);
    static Vector2 GridPreferredSize(int childCount, const LayoutPadding& padding, Vector2 cellSize, Vector2 spacing,
                                     int columns);
};

} // namespace host
