/*
 * Projects world points to view pixels by dividing by their depth.
 */
#include "host/ui/Camera3D.h"

#include <algorithm>
#include <cmath>

namespace host {

float Camera3D::FocalLength(float viewHeight) const
{
    // The clamp keeps the tangent positive and finite. At 90 degrees, a view 1000 pixels tall
    // gives 500.
    const float half = std::clamp(fieldOfView, 1.0f, 179.0f) * 0.5f * 0.017453292519943295f;
    return viewHeight * 0.5f / std::tan(half);
}

std::optional<Vector3> Camera3D::WorldToViewPoint(Vector3 world, Vector2 viewSize) const
{
    const Vector3 p = ToCameraSpace(world);
    if (p.z < nearClipPlane) return std::nullopt;
    // With focal length 500, a point 1 to the right at depth 2 lands 250 pixels right of centre.
    const float f = FocalLength(viewSize.y) / p.z;
    return Vector3{viewSize.x * 0.5f + p.x * f, viewSize.y * 0.5f + p.y * f, p.z};
}

} // namespace host
