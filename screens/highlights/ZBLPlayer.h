#pragma once

#include "host/core/Vector3.h"
#include "match/ZBLData.h"
#include "screens/highlights/Anim.h"

#include <cstdint>

class ZBLVisual;

// A player of the highlight scene once the clip hands over to the celebration: steering toward
// a destination with a speed model of his own, in world feet, headings in 4096ths of a turn.
class ZBLPlayer {
public:
    enum class Behaviour : int32_t { None, Celebrate, Nothing };

    ZBLPlayer() = default;
    ZBLPlayer(int team, int index, host::Vector3 start, int heading);

    // The one scene the players consult; the scene's constructor sets it, its Destroy clears it.
    static inline ZBLVisual* pZBLVisual = nullptr;
    static void SetVisual(ZBLVisual* v) { pZBLVisual = v; }

    void Update(float rate);
    void SetNewVelocity();
    void RunToPos(float x, float y, float z, int iDeccelClose);
    void SetDest(float x, float y, float z);
    void SetAnim(int id, bool start);
    void CelebrateInit();
    void Celebrate();
    void Nothing();
    // The sprite record that shows him; changes nothing.
    void SetSprite(ZBLVisual* pVis) const;

    int32_t iTeam = 0;
    int32_t iIDX = 0;
    int32_t iPosIDX = 0;
    float fSpeedScale = 0.18857144f;
    Anim::AnimCtrl tAnim;
    host::Vector3 vPos;
    host::Vector3 vVel;
    float fSpeed = 0.0f;
    int32_t iHeading = 0;
    host::Vector3 vDest;
    float fDestDist = 0.0f;
    bool bAccel = false;
    int32_t iDir = 0;
    float fCos = 1.0f;
    float fSin = 0.0f;
    Behaviour pUpdate = Behaviour::None;
    const ZBLData::CelebrationPath* pPath = nullptr;
    int32_t iWayPointID = 0;
    float fWayPointXFlip = 1.0f;

    // a - b wrapped to -2048..2047.
    static int ANGDIFF(int a, int b);
    // The heading of a step (dx across, dz along), 0 toward +z, 1024 toward +x.
    static int Heading(float dx, float dz);

private:
    // The key player's path point `iWayPointID`, flipped to his side and end.
    void SetWayPoint(float zMulti);
    // A spot around the key player: 3 a and 3 b feet off him, a and b from -2 to 1.
    void NearKeyPlayer(const ZBLPlayer& key);
};

// The ball of the celebration: position, velocity and the positions of the two clip frames
// drawn before the hand-over.
struct ZBLBall {
    host::Vector3 vPos;
    host::Vector3 vVel;
    host::Vector3 vPosP1;
    host::Vector3 vPosP2;
};
