/*
 * Steers a player by turning his heading toward a destination and adjusting his speed. In each
 * Update the behaviour calls RunToPos, which sets the wanted direction, the distance left and
 * whether to accelerate; the player then moves by the velocity of the update before, and
 * SetNewVelocity works out the next one. While celebrating, the key player follows a path and the
 * others keep picking spots around him.
 */
#include "screens/highlights/ZBLPlayer.h"

#include "screens/highlights/ZBLVisual.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kArrived = 0.999f;
// Above the distances that count as near, so a destination just set is not taken as reached before
// RunToPos measures it.
constexpr float kNewDestination = 300.0f;
constexpr int kLastWayPoint = 3;
constexpr float kGoalMouthX = 15.0f;

} // namespace

ZBLPlayer::ZBLPlayer(int team, int index, host::Vector3 start, int heading)
    : iTeam(team), iIDX(index), iPosIDX(index), vPos(start), iHeading(heading)
{
}

// The mask also wraps negative values: 100 against 4000 gives 196, the short way round.
int ZBLPlayer::ANGDIFF(int a, int b) { return ((a - b + 2048) & 4095) - 2048; }

// With dx as the first argument the angle starts at +z. The result can be negative; RunToPos masks
// it to 0..4095.
int ZBLPlayer::Heading(float dx, float dz)
{
    return static_cast<int>(std::atan2(dx, dz) * 2048.0f / std::numbers::pi_v<float>);
}

void ZBLPlayer::SetSprite(ZBLVisual* pVis) const
{
    if (pVis) (void)pVis->GetSprite(iTeam, iIDX);
}

void ZBLPlayer::SetDest(float x, float y, float z)
{
    vDest = host::Vector3(x, y, z);
    fDestDist = kNewDestination;
}

// Expects the outfield id: a goalkeeper's form below 4 would be moved on once more.
void ZBLPlayer::SetAnim(int id, bool start)
{
    // The goalkeeper's forms follow the outfield ones in the table.
    if (iPosIDX == 0 && id < 4) ++id;
    tAnim.Start(id, start);
}

void ZBLPlayer::SetWayPoint(float zMulti)
{
    const ZBLData::Point3& p = (*pPath)[static_cast<size_t>(iWayPointID)];
    SetDest(p.x * fWayPointXFlip, p.y, p.z * zMulti);
}

// Needs pZBLVisual, which both callers check first.
void ZBLPlayer::NearKeyPlayer(const ZBLPlayer& key)
{
    host::RandomGenerator& random = pZBLVisual->random;
    vDest.x = key.vPos.x + 3.0f * static_cast<float>(random.Range(-2, 2));
    vDest.z = key.vPos.z + 3.0f * static_cast<float>(random.Range(-2, 2));
}

void ZBLPlayer::CelebrateInit()
{
    if (!pZBLVisual) return;
    const ZBLPlayer& key = pZBLVisual->GetKeyPlayer();
    if (&key != this) {
        NearKeyPlayer(key);
        return;
    }
    // Mirrors the path's x for a player on the negative side.
    fWayPointXFlip = vPos.x < 0.0f ? -1.0f : 1.0f;
    pPath = &ZBLData::GetCelebrationPath(pZBLVisual->random.Range(0, ZBLData::CelebrationPathCount));
    iWayPointID = 0;
    SetWayPoint(pZBLVisual->fZMulti);
}

void ZBLPlayer::Celebrate()
{
    RunToPos(vDest.x, vDest.y, vDest.z, 0);
    if (!pZBLVisual) return;
    const ZBLPlayer& key = pZBLVisual->GetKeyPlayer();
    if (&key == this) {
        // Within 3 feet he heads for the next point without braking; after the last he stays with
        // it.
        if (fDestDist < 3.0f && pPath && iWayPointID < kLastWayPoint) {
            ++iWayPointID;
            SetWayPoint(pZBLVisual->fZMulti);
        }
        return;
    }
    // RunToPos has already run, so this spot counts from the next update.
    NearKeyPlayer(key);
    // Team-mates stop short of the goal mouth.
    if (std::fabs(vDest.x) < kGoalMouthX) {
        if (vDest.z > 171.0f && vPos.z < 177.0f) vDest.z = 169.5f;
        else if (vDest.z < -171.0f && vPos.z > -177.0f) vDest.z = -169.5f;
    }
}

void ZBLPlayer::Nothing() { RunToPos(vDest.x, vDest.y, vDest.z, 1); }

void ZBLPlayer::RunToPos(float x, float /*y*/, float z, int iDeccelClose)
{
    const float dx = x - vPos.x;
    const float dz = z - vPos.z;
    const float distance = std::sqrt(dx * dx + dz * dz);
    bAccel = false;
    fDestDist = distance;
    if (distance > kArrived) {
        iDir = Heading(dx, dz) & 4095;
        bAccel = true;
        // At speed 2 and the default scale, 1 stops the acceleration about 6 feet out and 2 about
        // 3 feet; 0 never brakes for distance.
        if (iDeccelClose > 0 && distance < (16.0f / static_cast<float>(iDeccelClose)) * fSpeed * fSpeedScale) bAccel = false;
        // 725 is about 64 degrees.
        if (std::abs(ANGDIFF(iDir, iHeading)) >= 725) bAccel = false;
        return;
    }
    // Arrived: creep the rest of the way and nearly stop.
    vPos.x = (x + 7.0f * vPos.x) / 8.0f;
    vPos.z = (z + 7.0f * vPos.z) / 8.0f;
    // With 2 he keeps his speed and the measured distance.
    if (iDeccelClose == 2) return;
    fDestDist = 0.0f;
    fSpeed *= 0.08f;
}

void ZBLPlayer::Update(float rate)
{
    if (pUpdate == Behaviour::Celebrate) Celebrate();
    else if (pUpdate == Behaviour::Nothing) Nothing();
    vPos = vPos + vVel * rate;
    vPos.z = std::clamp(vPos.z, -186.0f, 186.0f);
    SetNewVelocity();
    // ANIM_RUN advances with the ground covered: 3.3 at speed 2, default scale and rate 1.
    const float tick = tAnim.currentID == ZBLData::ANIM_RUN ? fSpeed * fSpeedScale * 8.8f * rate : 1.0f;
    // Picks one of eight directions; adding 256, half a sector, centres each on its heading. 300
    // gives 1, and 4000 wraps to 0.
    tAnim.Update(tick, ((iHeading + 256) >> 9) & 7);
    if (fDestDist < 1.0f) bAccel = false;
}

void ZBLPlayer::SetNewVelocity()
{
    const int diff = ANGDIFF(iDir, iHeading);
    // The faster he runs, the less he can turn: 98 units an update at rest, about 33 at speed 2.
    const float maxTurn = 98.0f - 32.6144f * fSpeed;
    float turn = 0.0f;
    if (diff > 0) turn = std::min(static_cast<float>(diff), maxTurn);
    else if (diff < 0) turn = std::max(static_cast<float>(diff), -maxTurn);
    iHeading = (iHeading + static_cast<int>(turn)) & 4095;

    if (bAccel) {
        const int turning = std::abs(diff);
        if (turning < 824) {
            if (tAnim.currentID == ZBLData::ANIM_STAND || tAnim.currentID == ZBLData::ANIM_GK_STAND) SetAnim(ZBLData::ANIM_RUN, true);
            if (fSpeed < 0.8f) fSpeed += 2.0f / (24.0f - 8.64f);
            else if (fSpeed < 1.4f) fSpeed += 2.0f / (42.0f - 14.4f);
            else fSpeed += 2.0f / (320.0f - 9.6f);
            // Takes back 2% of the excess over 2, so steady running levels off near 2.32.
            if (fSpeed > 2.0f) fSpeed += (fSpeed - 2.0f) * -0.02f;
        } else {
            // Slow down for the turn.
            fSpeed *= turning <= 1423 ? 0.912f : 0.965f;
        }
    } else {
        fSpeed *= 0.9758f;
        if (fSpeed < 0.1f) {
            fSpeed = 0.0f;
            SetAnim(ZBLData::ANIM_STAND, true);
        }
    }
    const float angle = static_cast<float>(iHeading) * std::numbers::pi_v<float> / 2048.0f;
    fCos = std::cos(angle);
    fSin = std::sin(angle);
    // Sine goes to x and cosine to z, to match Heading.
    vVel = host::Vector3(fSin * fSpeed * fSpeedScale, vVel.y, fCos * fSpeed * fSpeedScale);
}
