#pragma once

#include "host/ui/LayoutMath.h"

namespace host {

class GameObject;
class RectTransform;

// The layout pass over a tree of screen objects, and the sizes the groups read from their
// children.
class LayoutRebuilder {
public:
    // Sizes asked for, then children placed: horizontally first (texts wrap to their widths),
    // then vertically. Inactive objects are left out.
    static void RebuildTree(GameObject* root);
    // Rebuilds the tree that `rect` belongs to, now (after filling a list, before reading sizes).
    static void ForceRebuildLayoutImmediate(RectTransform* rect);

    // What a child asks for along an axis (0 horizontal, 1 vertical), from the highest-priority
    // answer of its layout elements.
    static LayoutSizes GetSizes(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis) { return GetSizes(rect, axis).preferred; }
    static float GetMinSize(const RectTransform* rect, int axis) { return GetSizes(rect, axis).min; }
    static bool IgnoresLayout(const GameObject* object);
};

} // namespace host
