#pragma once

#include "host/core/Component.h"
#include "host/core/Quaternion.h"
#include "host/core/Vector2.h"
#include "host/core/Vector3.h"
#include "ui/stadium/CameraSettings.h"
#include "ui/stadium/FocusTarget.h"

#include <memory>
#include <optional>

namespace host {
class Camera3D;
} // namespace host

// The stadium scene's orbit camera: flies to the building in focus, then lets the user turn it
// round the building by dragging and move it nearer or farther by pinching or the wheel.
class CameraController : public host::Component {
public:
    // The eye it moves; the scene's view owns it.
    host::Camera3D* _camera = nullptr;

    float xSpeed = 5.0f;
    float ySpeed = 5.0f;
    float zoomRate = 10.0f;
    float panSpeed = 0.3f;
    float zoomDampening = 5.0f;
    float defaultOrbitAngle = 60.0f;
    float panEndThreshold = 0.1f;
    float rotEndThreshold = 0.1f;
    float distance = 5.0f;

    float xDeg = 0.0f;
    float yDeg = 0.0f;
    float currentDistance = 0.0f;
    float desiredDistance = 0.0f;
    host::Vector3 target;

    host::Vector3 desiredPosition;
    host::Quaternion desiredRotation;
    host::Quaternion currentRotation;
    host::Quaternion rotation;
    host::Vector3 position;
    bool targetTweening = false;

    host::Vector2 FirstPosition;
    host::Vector2 SecondPosition;

    std::optional<host::Vector3> _stadiumFocus;
    std::optional<host::Vector3> _facilityFocus;
    std::optional<host::Vector3> _youthFocus;
    std::optional<host::Vector3> _trainingFocus;
    std::optional<host::Vector3> _fitnessFocus;
    std::optional<host::Vector3> _medicalFocus;
    CameraSettings _stadiumSettings;
    CameraSettings _facilitySettings;
    CameraSettings _youthSettings;
    CameraSettings _trainingGroundSettings;
    CameraSettings _fitnessSettings;
    CameraSettings _medicalSettings;

    CameraSettings _activeSettings;
    FocusTarget _activeTarget = FocusTarget::Stadium;

    void Init();
    void SetFocus(FocusTarget newTarget);
    void UpdateFocusTarget(FocusTarget newTarget, host::Vector3 newFocus);
    static CameraSettings AlterSettingsForOrientation(const CameraSettings& settings);
    FocusTarget CurrentFocusTarget() const { return _activeTarget; }
    static float ClampAngle(float angle, float min, float max);
    // The settings configured for a target, none past the six.
    CameraSettings* SettingsFor(FocusTarget t);
    // Whether the camera is still flying to its focus.
    bool IsFlying() const { return targetTweening; }

    // One step of `dt` seconds after the frame's input (Update runs it with the frame's time).
    void Step(float dt);

protected:
    // The camera's object comes after the screens, so the step follows the frame's presses.
    void Update() override;

private:
    std::optional<host::Vector3>* FocusFor(FocusTarget t);
    void Fly(float dt);
    void FollowUser(float dt);
    void Turn(host::Vector2 delta);
};
