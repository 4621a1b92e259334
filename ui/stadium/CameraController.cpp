/*
 * Moves the stadium camera in two modes, told apart by targetTweening. SetFocus picks the target
 * and settings, works out the end pose and starts a flight; Fly eases towards that pose and then
 * hands over to FollowUser, which orbits the target by drag, pinch and wheel. The focus points
 * have to arrive through UpdateFocusTarget before Init, which needs the stadium's. Both modes
 * share the target, the angles and the distances, so each must leave them fit for the other.
 */
#include "ui/stadium/CameraController.h"

#include "host/core/GameObject.h"
#include "host/core/Input.h"
#include "host/core/Log.h"
#include "host/core/Time.h"
#include "host/ui/Camera3D.h"
#include "model/DataManager.h"

#include <algorithm>
#include <cmath>
#include <sstream>

using host::Quaternion;
using host::Vector2;
using host::Vector3;

namespace {

std::string Figure(float value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace

std::optional<Vector3>* CameraController::FocusFor(FocusTarget t)
{
    switch (t) {
    case FocusTarget::Stadium: return &_stadiumFocus;
    case FocusTarget::Facilities: return &_facilityFocus;
    case FocusTarget::YouthGround: return &_youthFocus;
    case FocusTarget::TrainingGround: return &_trainingFocus;
    case FocusTarget::FitnessCenter: return &_fitnessFocus;
    case FocusTarget::MedicalCenter: return &_medicalFocus;
    default: return nullptr;
    }
}

CameraSettings* CameraController::SettingsFor(FocusTarget t)
{
    switch (t) {
    case FocusTarget::Stadium: return &_stadiumSettings;
    case FocusTarget::Facilities: return &_facilitySettings;
    case FocusTarget::YouthGround: return &_youthSettings;
    case FocusTarget::TrainingGround: return &_trainingGroundSettings;
    case FocusTarget::FitnessCenter: return &_fitnessSettings;
    case FocusTarget::MedicalCenter: return &_medicalSettings;
    default: return nullptr;
    }
}

void CameraController::UpdateFocusTarget(FocusTarget newTarget, Vector3 newFocus)
{
    // Only stores the point: the camera turns to it at the next SetFocus for that target. A target
    // outside the six is ignored.
    if (std::optional<Vector3>* focus = FocusFor(newTarget)) *focus = newFocus;
}

void CameraController::Init()
{
    if (!_camera) return;
    host::Camera3D& cam = *_camera;
    if (!_stadiumFocus) {
        host::Log::Error("Update focus targets before calling Init on camera");
        host::GameObject::Create("Cam Target");
        // With no stadium focus, the camera looks at a point straight ahead, 5 units away unless
        // distance was changed.
        target = cam.position + cam.Forward() * distance;
    } else {
        target = *_stadiumFocus;
    }
    cam.LookAt(target);
    _activeSettings = _stadiumSettings;
    distance = currentDistance = desiredDistance = Vector3::Distance(cam.position, target);
    position = cam.position;
    rotation = currentRotation = desiredRotation = cam.rotation;
    xDeg = Vector3::Angle(Vector3::Right(), cam.Right());
    yDeg = defaultOrbitAngle;
    cam.rotation = Quaternion::Euler(yDeg, xDeg, 0.0f);
    // Sets the eye on its orbit at the distance it already had, which gives the flight its
    // starting pose. SetFocus then replaces xDeg and yDeg with the settings' default angles.
    cam.position = target - cam.Forward() * currentDistance;
    SetFocus(FocusTarget::Stadium);
}

void CameraController::SetFocus(FocusTarget newTarget)
{
    if (!_camera) return;
    distance = currentDistance = Vector3::Distance(_camera->position, target);
    std::optional<Vector3>* focus = FocusFor(newTarget);
    // A target outside the six has no focus, so the present target and settings stay, but the
    // camera still flies back to their default pose.
    if (focus) {
        // A building never handed over keeps the camera on the focus it has.
        if (*focus) target = **focus;
        _activeSettings = AlterSettingsForOrientation(*SettingsFor(newTarget));
    }
    _activeTarget = newTarget;
    targetTweening = true;
    xDeg = _activeSettings.defaultXAngle;
    yDeg = _activeSettings.defaultYAngle;
    desiredRotation = Quaternion::Euler(_activeSettings.defaultYAngle, _activeSettings.defaultXAngle, 0.0f);
    // Backs away from the target along the line of sight, so that the eye ends the flight looking
    // straight at it.
    desiredPosition = target - desiredRotation.Forward() * _activeSettings.defaultDistance;
}

CameraSettings CameraController::AlterSettingsForOrientation(const CameraSettings& settings)
{
    if (!DataManager::IsLandscape()) return settings;
    CameraSettings halved = settings;
    // Only the distances are halved. The defaults 20, 0.6 and 15 become 10, 0.3 and 7.5, while the
    // angles and their limits stay.
    halved.maxDistance = settings.maxDistance / 2.0f;
    halved.minDistance = settings.minDistance / 2.0f;
    halved.defaultDistance = settings.defaultDistance / 2.0f;
    return halved;
}

float CameraController::ClampAngle(float angle, float min, float max)
{
    // Takes off one turn at most: 400 becomes 40, but -750 becomes -390 and is then cut to min.
    // The clamp needs min to be no greater than max.
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return std::clamp(angle, min, max);
}

void CameraController::Update()
{
    if (host::Input::GetKeyDown(host::KeyCode::O))
        host::Log::Info("x angle = " + Figure(xDeg) + " y Angle = " + Figure(yDeg) + " Distance = " + Figure(currentDistance));
    Step(host::Time::deltaTime);
}

void CameraController::Step(float dt)
{
    if (!_camera) return;
    // Drags and zooms are not read during a flight, so they can't pull against it.
    if (targetTweening) Fly(dt);
    else FollowUser(dt);
}

void CameraController::Fly(float dt)
{
    host::Camera3D& cam = *_camera;
    currentRotation = cam.rotation;
    rotation = Quaternion::Lerp(currentRotation, desiredRotation, dt * panSpeed);
    // Each step covers only a fraction of the way left, so the snap to the goal is what lets the
    // flight end.
    if (Quaternion::Angle(rotation, desiredRotation) < rotEndThreshold) rotation = desiredRotation;
    cam.rotation = rotation;
    position = Vector3::Lerp(cam.position, desiredPosition, dt * panSpeed);
    if (Vector3::Distance(position, desiredPosition) < panEndThreshold) position = desiredPosition;
    cam.position = position;
    // currentRotation was read before this step's turn, so the test uses the rotation the step
    // began with, but the position it has just set.
    if (cam.position == desiredPosition && currentRotation == desiredRotation) {
        // All three distances take the flight's end value; otherwise FollowUser would start by
        // zooming towards an old one.
        distance = currentDistance = desiredDistance = Vector3::Distance(cam.position, target);
        targetTweening = false;
    }
}

void CameraController::Turn(Vector2 delta)
{
    // At speed 5 a movement of 100 turns the camera by 1 degree (100 * 5 * 0.002). Only the
    // vertical angle is limited.
    xDeg += delta.x * xSpeed * 0.002f;
    yDeg -= delta.y * ySpeed * 0.002f;
    yDeg = ClampAngle(yDeg, static_cast<float>(_activeSettings.yMinLimit), static_cast<float>(_activeSettings.yMaxLimit));
}

void CameraController::FollowUser(float dt)
{
    using host::Input;
    host::Camera3D& cam = *_camera;
    if (Input::TouchCount() == 2) {
        const host::Touch a = Input::GetTouch(0);
        const host::Touch b = Input::GetTouch(1);
        // Takes away each finger's movement to get the gap of the frame before. If it grows from
        // 100 to 120 in a 0.02 s frame at rate 10, the distance shrinks by 1 percent.
        const float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).Length();
        const float now = (a.position - b.position).Length();
        desiredDistance += (before - now) * dt * zoomRate * 0.0025f * std::fabs(desiredDistance);
    }
    const float scroll = Input::MouseScrollDelta().y;
    if (scroll != 0.0f) desiredDistance += scroll * dt * zoomRate * -0.0025f * std::fabs(desiredDistance);
    if (Input::TouchCount() == 1 && Input::GetTouch(0).phase == host::TouchPhase::Moved) Turn(Input::GetTouch(0).deltaPosition);
    // Restarts the drag at the press; otherwise the first delta would reach back to where the last
    // drag ended.
    if (Input::GetMouseButtonDown(0)) FirstPosition = Input::MousePosition();
    if (Input::GetMouseButton(0)) {
        SecondPosition = Input::MousePosition();
        const Vector2 delta = SecondPosition - FirstPosition;
        FirstPosition = SecondPosition;
        Turn(delta);
    }
    desiredRotation = Quaternion::Euler(yDeg, xDeg, 0.0f);
    currentRotation = cam.rotation;
    rotation = Quaternion::Lerp(currentRotation, desiredRotation, dt * zoomDampening);
    cam.rotation = rotation;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    desiredDistance = std::clamp(desiredDistance, _activeSettings.minDistance, std::max(_activeSettings.minDistance, _activeSettings.maxDistance));
    // At damping 5 a 0.02 s frame closes a tenth of the gap. The clamp stops a frame longer than
    // 0.2 s from overshooting.
    currentDistance = currentDistance + (desiredDistance - currentDistance) * std::clamp(dt * zoomDampening, 0.0f, 1.0f);
    // Uses the eased rotation, not the desired one, so the target stays in the centre of the view
    // while the camera is still turning.
    position = target - rotation.Forward() * currentDistance;
    cam.position = position;
}
