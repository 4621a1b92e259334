#pragma once

#include <cstdint>

// How the stadium camera looks at one building: distances in world units, angles in degrees.
struct CameraSettings {
    float maxDistance = 20.0f;
    float minDistance = 0.6f;
    int32_t yMinLimit = -80;
    int32_t yMaxLimit = 80;
    float defaultYAngle = 60.0f;
    float defaultXAngle = 0.0f;
    float defaultDistance = 15.0f;
};
