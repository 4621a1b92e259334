#pragma once

#include "host/core/Rect.h"
#include "host/core/Vector2.h"

namespace host {

// The layout arithmetic of screen rectangles, free of any object or window so it can be checked
// on its own. Rectangles are in the parent's local space: the parent's pivot is the origin.
class RectMath {
public:
    // Where a child lies inside its parent's rectangle: the anchors pick a point (equal anchors)
    // or a stretched area of the parent, the size delta adds to that area's size and the anchored
    // position moves the child's pivot away from the anchor reference point.
    static Rect ChildRect(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                          Vector2 anchoredPosition, Vector2 sizeDelta);

    // The child's own rectangle around its pivot (the child's local space).
    static Rect LocalRect(Vector2 size, Vector2 pivot);

    // Offsets of the child's corners from its anchor corners, and back.
    static Vector2 OffsetMin(Vector2 anchoredPosition, Vector2 sizeDelta, Vector2 pivot);
    static Vector2 OffsetMax(Vector2 anchoredPosition, Vector2 sizeDelta, Vector2 pivot);
    static void FromOffsets(Vector2 offsetMin, Vector2 offsetMax, Vector2 pivot, Vector2& anchoredPosition,
                            Vector2& sizeDelta);

    // Canvas scale for a screen against a reference resolution: 0 matches the width, 1 the
    // height, values between blend the two logarithmically.
    static float CanvasScaleFactor(Vector2 screenSize, Vector2 referenceResolution, float matchWidthOrHeight);

    // The largest area of a window with the reference aspect, centred (letter-boxing).
    static Rect Letterbox(Vector2 windowSize, Vector2 referenceResolution);
};

} // namespace host
