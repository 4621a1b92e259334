/*
 * Builds, combines and inverts 2-D transforms held as a 2x2 linear part (a, b, c, d) and a
 * translation (tx, ty).
 */
#include "host/ui/Affine2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host {

Affine2D Affine2D::TRS(Vector2 position, float degrees, Vector2 scale)
{
    float cs = 1.0f, sn = 0.0f;
    // Skipping the trigonometry at zero keeps b and c at exactly 0, which IsAxisAligned compares
    // against.
    if (degrees != 0.0f) {
        const double rad = degrees * std::numbers::pi / 180.0;
        cs = static_cast<float>(std::cos(rad));
        sn = static_cast<float>(std::sin(rad));
    }
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

Affine2D Affine2D::operator*(const Affine2D& r) const
{
    // The right-hand translation passes through this linear part: moving by 10 times scaling by 2
    // takes x = 1 to 12, the reverse order to 22.
    return {a * r.a + c * r.b,        b * r.a + d * r.b,        a * r.c + c * r.d,
            b * r.c + d * r.d,        a * r.tx + c * r.ty + tx, b * r.tx + d * r.ty + ty};
}

// `out` must be another object than this one, since its fields are written while this one's are
// still read. It is left untouched on failure.
bool Affine2D::TryInverse(Affine2D& out) const
{
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return false;
    const float inv = 1.0f / det;
    out.a = d * inv;
    out.b = -b * inv;
    out.c = -c * inv;
    out.d = a * inv;
    // Uses the linear part already inverted: scale 2 with tx 10 gives a = 0.5 and tx = -5.
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

Rect Affine2D::TransformRectBounds(const Rect& r) const
{
    // All four corners are needed, as a rotation can make any of them an extreme: a unit square
    // turned by 45 degrees spans about 1.41 each way.
    const Vector2 p[4] = {TransformPoint(r.Min()), TransformPoint({r.xMax(), r.y}), TransformPoint(r.Max()),
                          TransformPoint({r.x, r.yMax()})};
    Vector2 lo = p[0], hi = p[0];
    for (const Vector2& q : p) {
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    return Rect::MinMax(lo, hi);
}

} // namespace host
