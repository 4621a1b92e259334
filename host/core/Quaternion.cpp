/*
 * Builds, blends and applies rotations held as quaternions. A product a * b applies b first and
 * then a, which Euler relies on for its order of turns. Turning a vector and Inverse assume unit
 * length, so LookRotation and Lerp normalise their results.
 */
#include "host/core/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

constexpr float kDegToRad = 0.017453292519943295f;

} // namespace

// The quaternion holds half the angle: 90 degrees about y gives sine and cosine of 45 degrees,
// about (0, 0.707, 0, 0.707).
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis)
{
    const Vector3 n = axis.Normalized();
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float pitch, float yaw, float roll)
{
    return AngleAxis(yaw, Vector3::Up()) * AngleAxis(pitch, Vector3::Right()) * AngleAxis(roll, Vector3::Forward());
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up)
{
    const Vector3 f = forward.Normalized();
    if (f == Vector3{}) return Identity();
    Vector3 r = Vector3::Cross(up, f).Normalized();
    // Looking straight along `up`: any right axis at a right angle will do.
    if (r == Vector3{}) r = Vector3::Cross(Vector3::Forward(), f).Normalized();
    // Reached when both `up` and the direction lie along z, where the cross products above are
    // zero.
    if (r == Vector3{}) r = Vector3::Right();
    const Vector3 u = Vector3::Cross(f, r);
    // The rotation whose matrix has the columns r, u, f.
    const float trace = r.x + u.y + f.z;
    Quaternion q;
    // Each branch takes the root for a component that is large enough to divide by; using w alone
    // would divide by nearly zero for half turns. Looking along -z with y up gives r = (-1, 0, 0),
    // u = (0, 1, 0) and a trace of -1, so the y branch runs with s = 4 and yields (0, 1, 0, 0).
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q.Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    // q and -q are one rotation: the short way runs towards the one on a's side.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float s = 1.0f - t;
    const float u = t * sign;
    return Quaternion{a.x * s + b.x * u, a.y * s + b.y * u, a.z * s + b.z * u, a.w * s + b.w * u}.Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b)
{
    // The absolute value treats q and -q as one rotation. Rounding can push the dot product just
    // above 1, where acos would return NaN.
    const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    return std::acos(d) * 2.0f / kDegToRad;
}

Quaternion Quaternion::Normalized() const
{
    const float length = std::sqrt(Dot(*this, *this));
    if (length <= 1e-12f) return Identity();
    return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::operator*(Quaternion o) const
{
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const
{
    // v + 2w (q × v) + 2 q × (q × v), with q the vector part.
    const Vector3 q{x, y, z};
    const Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
}

} // namespace host
