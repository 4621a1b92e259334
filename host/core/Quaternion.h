#pragma once

#include "host/core/Vector3.h"

namespace host {

// A rotation in a scene: x right, y up, z forward; positive angles about x tip the forward
// direction down, about y turn it right.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    // Turning by `degrees` about `axis`.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Roll about z first, then pitch about x, then yaw about y, all in degrees.
    static Quaternion Euler(float pitch, float yaw, float roll);
    // Looking along `forward` with `up` as near straight up as it allows; identity for a zero
    // direction.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // From a to b by t (held to 0..1) the short way round, normalised.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    // The angle in degrees that turns a into b.
    static float Angle(Quaternion a, Quaternion b);
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;
    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    // Exact, as a flight's end needs.
    bool operator==(const Quaternion&) const = default;

    Vector3 Forward() const { return *this * Vector3::Forward(); }
    Vector3 Right() const { return *this * Vector3::Right(); }
    Vector3 Up() const { return *this * Vector3::Up(); }
};

} // namespace host
