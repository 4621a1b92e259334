/*
 * Moves and draws rain, splashes and snow as pools of quads that are reused rather than destroyed.
 * The init methods create the quads and give each particle a random countdown, so they must run
 * before the matching render methods. Each render call lowers the countdowns by one, respawns
 * particles whose count has run out and adds the visible ones to the sorted batch. Rain drives the
 * splashes through its own init and render, while snow stands alone. Movement is a fixed step per
 * call, not scaled by time.
 */
#include "screens/highlights/ZBLVisual.h"

#include <cmath>

void ZBLVisual::Spawn(float& x, float& y)
{
    // Without a camera the spawn area is centred on the origin.
    const host::OrthoCamera* camera = cam.Get();
    const host::Vector3 centre = camera ? camera->position : host::Vector3();
    x = centre.x + RENDERYARDS(1.0f) * random.Range(-30.0f, 30.0f);
    y = centre.y + RENDERYARDS(1.0f) * static_cast<float>(random.Range(-10, 30));
}

void ZBLVisual::CreateParticle(TQuadEle& q, int element, uint8_t alpha)
{
    pBatch->Quad_Create(q, 1);
    pBatch->SetQuadUVCrop(q, 0, pSpritePage.GetElement(element), 0.0f, 0.0f, 1.0f, 1.0f);
    pBatch->SetQuadEleAlpha(q, 0, alpha, 1);
}

void ZBLVisual::Rain_Init()
{
    for (TRain& drop : tRain) {
        drop.iCount = random.Range(60, 150);
        CreateParticle(drop.pQ, ZBLData::IG_NOTEXTURE, 168);
    }
    Splashes_Init();
}

void ZBLVisual::Rain_Render()
{
    for (TRain& drop : tRain) {
        --drop.iCount;
        // 60 ends the starting wait and -1 ends a fall. The respawn frame draws nothing, so a fall
        // is drawn from 58 down to 0: 59 frames, 708 units down and about 283 to the left.
        if (drop.iCount == 60 || drop.iCount == -1) {
            Spawn(drop.x, drop.y);
            drop.iCount = 59;
        } else if (drop.iCount < 60) {
            pBatch->SetQuadSpecial(drop.pQ, 0, host::Vector3(drop.x, drop.y, 0.0f), 2.0f, 12.0f);
            pBatch->Quad_AddToSorted(drop.pQ, 0);
            drop.x -= 4.8f;
            drop.y -= 12.0f;
        }
    }
    Splashes_Render();
}

void ZBLVisual::Splashes_Init()
{
    for (TSplash& splash : tSplashes) {
        splash.iCount = random.Range(13, 45);
        CreateParticle(splash.pQ, ZBLData::IG_NOTEXTURE, 168);
    }
}

void ZBLVisual::Splashes_Render()
{
    for (TSplash& splash : tSplashes) {
        --splash.iCount;
        // Unlike a raindrop, a respawned splash falls through to the drawing below in the same
        // frame.
        if (splash.iCount == 13 || splash.iCount == -1) {
            Spawn(splash.x, splash.y);
            splash.iCount = 11;
        }
        if (splash.iCount <= 11) {
            // IG_SPLASH0 at 11 and 10 on to IG_SPLASH5 at 1 and 0.
            pBatch->SetQuad(splash.pQ, host::Vector3(splash.x, splash.y, 0.0f),
                            pSpritePage.GetElement(ZBLData::IG_SPLASH5 - splash.iCount / 2));
            pBatch->Quad_AddToSorted(splash.pQ, 0);
        }
    }
}

void ZBLVisual::SplashAt(float x, float z)
{
    // Slots are taken in turn, so a splash still playing there is cut short. Afterwards the slot
    // goes back to random spawning.
    TSplash& splash = tSplashes[static_cast<size_t>(iSplashReuse)];
    splash.x = x;
    splash.y = z;
    splash.iCount = 11;
    iSplashReuse = (iSplashReuse + 1) % SplashCount;
}

void ZBLVisual::Snow_Init()
{
    for (TSnow& flake : tSnow) {
        flake.iCount = random.Range(60, 150);
        flake.fSize = random.Range(2.0f, 6.0f);
        flake.fAlpha = 0.0f;
        CreateParticle(flake.pQ, ZBLData::IG_SNOW, 255);
    }
}

void ZBLVisual::Snow_Render()
{
    for (TSnow& flake : tSnow) {
        --flake.iCount;
        if (flake.iCount == 60 || flake.iCount == -1) {
            Spawn(flake.x, flake.y);
            flake.iCount = 59;
            flake.fSize = 3.0f + 5.0f * random.Value();
            flake.fAlpha = 0.0f;
            continue;
        }
        if (flake.iCount >= 60) continue;
        flake.fSize *= 0.985f;
        // Closes a tenth of the gap to full opacity each frame: 0.1, then 0.19, giving alpha 25,
        // then 48.
        flake.fAlpha += (1.0f - flake.fAlpha) * 0.1f;
        const float s = flake.fSize;
        // Bit 16 flips every 16 frames, so the flake swings left for counts 58 to 48, right for 47
        // to 32, left for 31 to 16 and right to the end. Steps scale with size, so a shrinking
        // flake also slows.
        if ((flake.iCount & 16) != 0) {
            flake.x -= 0.1f * s;
            flake.y -= 0.2f * s;
        } else if (flake.iCount % 8 == 0) {
            flake.x += 0.2f * s;
            flake.y -= 0.1f * s;
        } else {
            flake.x += 0.1f * s;
            flake.y -= 0.2f * s;
        }
        pBatch->SetQuadPosSize(flake.pQ, 0, host::Vector3(flake.x, flake.y, 0.0f), s);
        pBatch->SetQuadEleAlpha(flake.pQ, 0, static_cast<uint8_t>(std::floor(flake.fAlpha * 255.0f)), 1);
        pBatch->Quad_AddToSorted(flake.pQ, 0);
    }
}
