/*
 * Turns the clip frame at which a celebration starts into a small simulation and draws it step by
 * step. ApplyCurrentFrameToPlayers and then SetCelebration run once, after which Update calls
 * ApplyPlayers until fCutSceneTime runs out. pPlayers is indexed by clip player and tSprites by
 * slot; PlayerOrder joins the two.
 */
#include "screens/highlights/ZBLVisual.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kClipToFeet = 0.25f;
// Feet to render units.
const float kFeet = ZBLVisual::RENDERYARDS(0.3333f);

bool InBlock(int frame, int first, int last) { return frame >= first && frame <= last; }

} // namespace

void ZBLVisual::ApplyCurrentFrameToPlayers()
{
    const float p = fProgress;
    const float f = p - std::floor(p);
    const Replay::TReplayFrame& cur = rep->current;
    const Replay::TReplayFrameDelta& d = rep->GetNextDelta(p);
    for (int i = 0; i < PlayerSlots; ++i) {
        // Holds the sprite slot that shows the key player, for the camera in ApplyPlayers.
        if (PlayerOrder[static_cast<size_t>(i)] == rep->iKeyPlayerID) iScorer = i;
        const Replay::TReplayObj& now = cur.tPlayers[static_cast<size_t>(i)];
        const Replay::TReplayObjDelta& step = d.tPlayers[static_cast<size_t>(i)];
        ZBLPlayer& player = pPlayers[static_cast<size_t>(i)];
        int frame = std::clamp<int>(now.iAnimFrame, 0, ZBLData::iPlayerFrameCount - 1);
        if (bXFlip) frame = ZBLData::iFlipX[static_cast<size_t>(frame)];
        if (bZFlip) frame = ZBLData::iFlipY[static_cast<size_t>(frame)];

        // Positions are in feet here, so iPX 100 becomes 25; ApplyPlayers scales them to render
        // units.
        player.vPos.x = fXMulti * (now.iPX + f * step.iPX) * kClipToFeet;
        player.vPos.z = fZMulti * (now.iPZ + f * step.iPZ) * kClipToFeet;
        // Twelve of his own clip steps further along, in the direction he is drawn moving.
        const float dx = fXMulti * static_cast<float>(step.iPX);
        const float dz = fZMulti * static_cast<float>(step.iPZ);
        player.vDest = host::Vector3(player.vPos.x + 3.0f * dx, player.vPos.y, player.vPos.z + 3.0f * dz);
        player.iHeading = ZBLPlayer::Heading(dx, dz) & 4095;
        // A step of (1, 0) gives 1.6, while (1, 1) would give 2.26 and is capped at 2.
        player.fSpeed = std::min(2.0f, 1.6f * std::sqrt(static_cast<float>(step.iPX * step.iPX + step.iPZ * step.iPZ)));

        // Standing frames come one per direction, 512 angle units apart, so the fourth gives 1536.
        // The frame is already flipped, so this direction needs no mirroring.
        if (InBlock(frame, ZBLData::STAND_0_0, ZBLData::STAND_7_0)) {
            player.iHeading = player.iDir = (frame - ZBLData::STAND_0_0) * 512;
            player.SetAnim(ZBLData::ANIM_STAND, true);
        } else if (InBlock(frame, ZBLData::G_STAND_0_0, ZBLData::G_STAND_7_0)) {
            player.SetAnim(ZBLData::ANIM_STAND, true);
        } else if (InBlock(frame, ZBLData::RUN_0_0, ZBLData::RUN_7_7)) {
            // Eight run frames share a direction, and the integer division drops the stride: frame
            // 19 of the block gives 19 / 8 = 2, so 1024.
            player.iHeading = player.iDir = (frame - ZBLData::RUN_0_0) / 8 * 512;
            player.SetAnim(ZBLData::ANIM_RUN, true);
        } else if (InBlock(frame, ZBLData::G_RUN_0_0, ZBLData::G_RUN_7_7)) {
            player.SetAnim(ZBLData::ANIM_RUN, true);
        }
    }
    // The difference spans two drawn frames, so half of it is the movement per step.
    pBall.vVel = (pBall.vPos - pBall.vPosP2) * 0.5f;
}

// Only clip players 0 to 10 celebrate, whichever kit PlayerOrder shows them in.
void ZBLVisual::SetCelebration()
{
    for (int i = 0; i < PlayerSlots; ++i)
        pPlayers[static_cast<size_t>(i)].pUpdate = i < 11 ? ZBLPlayer::Behaviour::Celebrate : ZBLPlayer::Behaviour::Nothing;
    for (int i = 0; i < 11; ++i) pPlayers[static_cast<size_t>(i)].CelebrateInit();
}

void ZBLVisual::ApplyPlayers(float rate)
{
    for (int i = 0; i < PlayerSlots; ++i) {
        // The simulated player is found by clip number but drawn in slot i, so he keeps the look
        // he had in the clip.
        ZBLPlayer& player = pPlayers[static_cast<size_t>(PlayerOrder[static_cast<size_t>(i)])];
        player.Update(rate);
        DrawPlayer(i, player.vPos.x * kFeet, player.vPos.z * kFeet, 0.0f, std::clamp(player.tAnim.iFF, 0, ZBLData::iPlayerFrameCount - 1));
    }
    const int spin = rep ? std::clamp<int>(rep->current.tBall.iAnimFrame, 0, Replay::MaxBallFrame) : 0;
    const float lift = pBall.vPos.y * kFeet * 0.8f;
    DrawBall(pBall.vPos.x * kFeet, pBall.vPos.z * kFeet, lift, lift, 0.0f, ZBLData::BALLFRAME000 + spin);
    // The ball moves a fixed amount per call, regardless of rate, with gravity on y and drag along
    // the ground.
    pBall.vPos = pBall.vPos + pBall.vVel;
    pBall.vVel.y -= 0.01f;
    pBall.vVel.x *= 0.97f;
    pBall.vVel.z *= 0.97f;
    // A bounce keeps 70 percent of the speed: falling at 0.1 it leaves the ground at 0.07.
    if (pBall.vPos.y <= 0.0f) {
        pBall.vPos.y = 0.0f;
        pBall.vVel.y *= -0.7f;
    }

    pBatch->Quad_AddToSorted(goalTs, -1310);
    pBatch->Quad_AddToSorted(goalBs, -1359);
    pBatch->Quad_AddToSorted(goalB, 1360);
    pBatch->Quad_AddToSorted(goalT, -1300);
    for (int k = 0; k < 4; ++k)
        pBatch->Quad_AddToSorted(tSprites[static_cast<size_t>(FirstCornerFlagSlot + k)].tQuad, k < 2 ? -1200 : 1300);
    FinishBatch();
    // Follows the scorer at a tenth of the gap per call, gentler than the quarter used for the
    // ball.
    MoveCamera(tSprites[static_cast<size_t>(iScorer)].vPos, 0.9f);
}
