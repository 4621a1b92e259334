#pragma once

#include "host/core/Quaternion.h"
#include "host/core/Vector2.h"
#include "host/core/Vector3.h"

#include <optional>

namespace host {

// A perspective eye on a scene: where it stands, where it looks (its rotation's forward), how
// much it takes in from top to bottom, and the nearest distance it sees.
class Camera3D {
public:
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 45.0f;  // degrees, from the view's bottom edge to its top
    float nearClipPlane = 0.3f;

    Vector3 Forward() const { return rotation.Forward(); }
    Vector3 Right() const { return rotation.Right(); }
    Vector3 Up() const { return rotation.Up(); }
    void LookAt(Vector3 point) { rotation = Quaternion::LookRotation(point - position); }

    // A world point in the camera's axes: x right, y up, z its depth ahead.
    Vector3 ToCameraSpace(Vector3 world) const { return rotation.Inverse() * (world - position); }
    // Pixels per world unit at depth one, for a view `viewHeight` pixels tall.
    float FocalLength(float viewHeight) const;
    // Where a world point shows in a view of `viewSize` pixels, from its bottom-left corner, with
    // its depth as z; none for a point nearer than the near plane.
    std::optional<Vector3> WorldToViewPoint(Vector3 world, Vector2 viewSize) const;
};

} // namespace host
