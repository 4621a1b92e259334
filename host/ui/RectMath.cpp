/*
 * Converts between anchor-based layout values and plain rectangles, and fits a reference
 * resolution to a screen or window. The functions keep no state. ChildRect builds both corners
 * from OffsetMin and OffsetMax, and FromOffsets is their inverse.
 */
#include "host/ui/RectMath.h"

#include <algorithm>
#include <cmath>

namespace host {

Rect RectMath::ChildRect(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                         Vector2 anchoredPosition, Vector2 sizeDelta)
{
    const Vector2 size = parent.Size();
    // In a parent from -100 to 100 with anchors and pivot 0.5, position 10 and size delta 100 give
    // -40 to 60.
    const Vector2 lo = parent.Min() + Vector2::Scale(anchorMin, size) + OffsetMin(anchoredPosition, sizeDelta, pivot);
    const Vector2 hi = parent.Min() + Vector2::Scale(anchorMax, size) + OffsetMax(anchoredPosition, sizeDelta, pivot);
    return Rect::MinMax(lo, hi);
}

Rect RectMath::LocalRect(Vector2 size, Vector2 pivot)
{
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectMath::OffsetMin(Vector2 anchoredPosition, Vector2 sizeDelta, Vector2 pivot)
{
    return anchoredPosition - Vector2::Scale(sizeDelta, pivot);
}

Vector2 RectMath::OffsetMax(Vector2 anchoredPosition, Vector2 sizeDelta, Vector2 pivot)
{
    return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::One() - pivot);
}

void RectMath::FromOffsets(Vector2 offsetMin, Vector2 offsetMax, Vector2 pivot, Vector2& anchoredPosition,
                           Vector2& sizeDelta)
{
    // The size must be set first, as the position is worked out from it.
    sizeDelta = offsetMax - offsetMin;
    anchoredPosition = offsetMin + Vector2::Scale(sizeDelta, pivot);
}

float RectMath::CanvasScaleFactor(Vector2 screenSize, Vector2 referenceResolution, float matchWidthOrHeight)
{
    // Guards the divisions and logarithms below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return 1.0f;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logW = std::log2(screenSize.x / referenceResolution.x);
    const float logH = std::log2(screenSize.y / referenceResolution.y);
    // Ratios of 2 and 0.5 at match 0.5 have logarithms 1 and -1, which blend to 0, a scale of 1.
    return std::exp2(logW + (logH - logW) * match);
}

Rect RectMath::Letterbox(Vector2 windowSize, Vector2 referenceResolution)
{
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return {0, 0, windowSize.x, windowSize.y};
    // The smaller ratio makes both sides fit.
    const float scale = std::min(windowSize.x / referenceResolution.x, windowSize.y / referenceResolution.y);
    const Vector2 size = referenceResolution * scale;
    return {(windowSize.x - size.x) * 0.5f, (windowSize.y - size.y) * 0.5f, size.x, size.y};
}

} // namespace host
