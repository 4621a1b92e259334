#pragma once

#include <algorithm>
#include <cmath>

namespace host {

// A point or direction in a scene's world units: x right, y up, z forward.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    // Exact: a flight ends only once it has snapped onto its goal.
    bool operator==(const Vector3&) const = default;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // The same direction at length one; zero stays zero.
    Vector3 Normalized() const
    {
        const float length = Length();
        return length > 1e-12f ? *this / length : Vector3{};
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    // The angle between two directions in degrees, 0 when either is zero.
    static float Angle(Vector3 a, Vector3 b)
    {
        const float lengths = a.Length() * b.Length();
        if (lengths <= 1e-12f) return 0.0f;
        const float cosine = std::clamp(Dot(a, b) / lengths, -1.0f, 1.0f);
        return std::acos(cosine) * 57.29577951308232f;
    }
    // From a to b by t, with t held to 0..1.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t)
    {
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
};

} // namespace host
