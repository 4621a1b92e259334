#include "screens/highlights/ZBLVisual.h"

#include <cmath>

namespace {

constexpr int kNetColumns = 4;
constexpr float kSeamV = 0.3f;
// The three points between the columns that wave.
constexpr int kWavingPoints = 3;

} // namespace

void ZBLVisual::CreateNet(TQuadEle& net, int element, float front, float seam, float back)
{
    const float width = RENDERYARDS(4.1f);
    const SpritePageElement& e = pSpritePage.GetElement(element);
    pBatch->Quad_Create(net, 2 * kNetColumns);
    for (int k = 0; k < kNetColumns; ++k) {
        const float left = -width + k * width / 2.0f;
        const float right = left + width / 2.0f;
        const float u0 = static_cast<float>(k) / kNetColumns;
        const float u1 = static_cast<float>(k + 1) / kNetColumns;
        pBatch->SetQuadRect(net, 4 * k, left, front, 0.0f, right, seam);
        pBatch->SetQuadUVCrop(net, 4 * k, e, u0, 0.0f, u1, kSeamV);
        pBatch->SetQuadRect(net, 4 * (kNetColumns + k), left, seam, 0.0f, right, back);
        pBatch->SetQuadUVCrop(net, 4 * (kNetColumns + k), e, u0, kSeamV, u1, 1.0f);
    }
}

void ZBLVisual::Pitch_CreateGoals()
{
    const float top = Pitch_GetTop();
    const float bottom = Pitch_GetBottom();
    const host::Color32 shadow{0, 0, 0, 128};

    pBatch->Quad_Create(goalTs, 1);
    pBatch->SetQuadVertsWHSkew(goalTs, 0, host::Vector3(0.0f, top, 0.0f), pSpritePage.GetElement(ZBLData::GOALTS), 90, 70, 25);
    pBatch->SetQuadEleColours(goalTs, 0, shadow, 1);
    pBatch->Quad_Create(goalBs, 1);
    pBatch->SetQuadVertsWHSkew(goalBs, 0, host::Vector3(0.0f, bottom - RENDERYARDS(2.1f), 0.0f),
                               pSpritePage.GetElement(ZBLData::GOALBS), 90, 84, 25);
    pBatch->SetQuadEleColours(goalBs, 0, shadow, 1);

    // The bottom net: the crossbar's front row nearer the pitch, the back row below it.
    const float frontB = bottom + RENDERYARDS(0.2f) + RENDERYARDS(2.2f);
    const float backB = bottom + RENDERYARDS(0.2f) - RENDERYARDS(2.2f);
    CreateNet(goalB, ZBLData::GOALB, frontB, backB + 0.7f * (frontB - backB), backB);
    // The top net: the back row beyond the goal line, the front row down to it.
    const float backT = top + 2.0f * RENDERYARDS(2.1f);
    CreateNet(goalT, ZBLData::GOALT, backT, top + 0.7f * (backT - top), top);
    for (int k = 0; k < kNetColumns; ++k) {
        fBottomGoalDests[static_cast<size_t>(k)] = backB;
        fTopGoalDests[static_cast<size_t>(k)] = backT - 12.0f;
    }

    const float corners[4][2] = {{RENDERYARDS(-38), top}, {RENDERYARDS(38), top}, {RENDERYARDS(-38), bottom}, {RENDERYARDS(38), bottom}};
    for (int i = 0; i < 4; ++i)
        pBatch->SetQuadVerts2(tSprites[static_cast<size_t>(FirstCornerFlagSlot + i)].tQuad, 0,
                              host::Vector3(corners[i][0], corners[i][1], 0.0f), pSpritePage.GetElement(ZBLData::IG_CORNERFLAG));
}

void ZBLVisual::Pitch_RenderGoals()
{
    if (iGoalAnim != 1 && iGoalAnim != 2) return;
    const bool topNet = iGoalAnim == 1;
    for (int k = 0; k < kWavingPoints; ++k) {
        const float rest = (topNet ? fTopGoalDests : fBottomGoalDests)[static_cast<size_t>(k)];
        const float y = rest + std::sin(0.9f * static_cast<float>(k) + t) * fAmplitude;
        if (topNet) {
            // The back edge of the top net: vertex 1 of column k and vertex 0 of column k + 1.
            pBatch->SetVertexY(goalT, 4 * k + 1, y);
            pBatch->SetVertexY(goalT, 4 * (k + 1), y);
        } else {
            // The back edge of the bottom net: vertex 2 of back column k and vertex 3 of k + 1.
            pBatch->SetVertexY(goalB, 4 * (kNetColumns + k) + 2, y);
            pBatch->SetVertexY(goalB, 4 * (kNetColumns + k + 1) + 3, y);
        }
    }
    t += 0.1f;
    fAmplitude *= 37.0f / 38.0f;
    // The bottom net settles to 12, which keeps the crowd's quicker rhythm.
    if (fAmplitude < 1.0f) iGoalAnim = topNet ? 0 : 12;
}
