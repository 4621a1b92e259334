#pragma once

#include "host/core/Color32.h"
#include "host/core/ObjectRef.h"
#include "host/core/Vector3.h"
#include "host/ui/OrthoCamera.h"
#include "match/ZBLData.h"
#include "screens/highlights/QuadBatch.h"
#include "screens/highlights/TQuadEle.h"
#include "screens/highlights/TSpritePage.h"

#include <array>
#include <memory>

// The top-down scene a highlight clip is drawn in. What is here: its batch and sprite slots,
// the weather particles and the goals with their waving nets.
class ZBLVisual {
public:
    static constexpr float YARD_SCALE = 1.44f;
    static constexpr float YARDSIZE = YARD_SCALE * 15.625f;
    static constexpr float RENDERYARDS(float f) { return YARDSIZE * f; }
    static constexpr int BatchQuads = 260;
    static constexpr int SlotCount = 28;
    static constexpr int FirstCornerFlagSlot = 24;
    static constexpr int RainDrops = 64;
    static constexpr int SnowFlakes = 64;
    static constexpr int SplashCount = 12;
    static constexpr int GoalRestPoints = 100;

    struct TSpriteObject {
        TQuadEle tQuad;
        int32_t iFrame = 0;
        host::Vector3 vPosKey;
        host::Vector3 vPos;
        int32_t iRot = 0;
        // 0 for short hair, 240 for long.
        int32_t iHairOffset = 0;
    };
    struct TRain {
        float x = 0.0f;
        float y = 0.0f;
        int32_t iCount = 0;
        TQuadEle pQ;
    };
    struct TSnow {
        float x = 0.0f;
        float y = 0.0f;
        int32_t iCount = 0;
        float fAlpha = 0.0f;
        float fSize = 0.0f;
        TQuadEle pQ;
    };
    struct TSplash {
        float x = 0.0f;
        float y = 0.0f;
        int32_t iFrame = 0;
        int32_t iCount = 0;
        TQuadEle pQ;
    };

    // The batch on the scene's layer with the sprite slots' groups: four layers for the 22
    // players, one for the ball, its shadow and the corner flags.
    ZBLVisual();

    // Weather, from the scene's load and every drawn frame.
    void Rain_Init();
    void Rain_Render();
    void Splashes_Init();
    void Splashes_Render();
    void SplashAt(float x, float z);
    void Snow_Init();
    void Snow_Render();

    // Goals, nets and corner flags.
    void Pitch_CreateGoals();
    // One step of the nets' wave.
    void Pitch_RenderGoals();
    static constexpr float Pitch_GetTop() { return RENDERYARDS(58.0f); }
    static constexpr float Pitch_GetBottom() { return RENDERYARDS(-58.0f); }

    std::unique_ptr<QuadBatch> pBatch;
    std::array<TSpriteObject, SlotCount> tSprites;
    TSpritePage pSpritePage;
    host::ObjectRef<host::OrthoCamera> cam;
    ZBLData::EWeather weather = ZBLData::EWeather::Fine;
    ZBLData::EPitch pitch = ZBLData::EPitch::Squares;
    TQuadEle goalTs;
    TQuadEle goalBs;
    TQuadEle goalT;
    TQuadEle goalB;
    std::array<float, GoalRestPoints> fTopGoalDests{};
    std::array<float, GoalRestPoints> fBottomGoalDests{};
    float fAmplitude = 1.0f;
    int32_t iGoalAnim = 1;
    float t = 0.0f;
    std::array<TSnow, SnowFlakes> tSnow;
    std::array<TRain, RainDrops> tRain;
    std::array<TSplash, SplashCount> tSplashes;
    int32_t iSplashReuse = 0;

private:
    // Where a new particle appears: across 30 yards, from 10 below to 29 above the view's centre.
    void Spawn(float& x, float& y) const;
    // A one-layer group showing all of one element of the page.
    void CreateParticle(TQuadEle& q, int element, uint8_t alpha);
    // The nets' four columns, two rows each: the front rows from `front` to the seam, the back
    // rows from the seam to `back`.
    void CreateNet(TQuadEle& net, int element, float front, float seam, float back);
};
