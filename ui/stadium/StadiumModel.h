#pragma once

#include "host/core/Vector3.h"

namespace host {
class Mesh3D;
} // namespace host

class CameraController;
class StadiumController;

// The club's grounds, made by code: the pitch and seven stadiums from one open stand to a roofed
// two-tier bowl, five seating stages of each of the first five, and six levels each of the club
// house, youth pitches, training ground, fitness and medical centres, each with its fences and
// crane. The same every time.
class StadiumModel {
public:
    // Builds the grounds into `mesh` (the stadium's own model, as the scene has it), fills the areas of `stadium` with their parts and focus
    // points, and the camera's settings for the six buildings.
    static void Build(host::Mesh3D& mesh, StadiumController& stadium, CameraController& camera);
    // Where the camera stands before its first flight.
    static host::Vector3 CameraStart() { return {0.0f, 30.0f, -45.0f}; }
};
