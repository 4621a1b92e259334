#pragma once

#include "host/core/Rect.h"
#include "host/core/Vector2.h"

namespace host {

// A 2-D affine transform (rotation, scale, translation): p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Identity() { return {}; }
    static Affine2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    // Translate to `position`, then rotate by `degrees` counter-clockwise, then scale.
    static Affine2D TRS(Vector2 position, float degrees, Vector2 scale);

    Vector2 TransformPoint(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 TransformVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this applied after `rhs`.
    Affine2D operator*(const Affine2D& rhs) const;
    // The inverse; false when singular (a zero scale), where nothing can be mapped back.
    bool TryInverse(Affine2D& out) const;
    // Axis-aligned bounds of a rectangle after this transform.
    Rect TransformRectBounds(const Rect& r) const;
    bool IsAxisAligned() const { return b == 0 && c == 0; }
};

} // namespace host
