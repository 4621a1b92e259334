/*
 * Builds the highlight scene's art and plays a clip in it, one step per Update call. The kit,
 * weather and pitch setters feed Load, which pastes hair, skin and kit images into one sprite page
 * and makes the pitch, so they have to be called before it. LoadHighlight then reads a clip, and
 * Update draws the frame at fProgress, moves the clip on and reacts to the flags of the frame it
 * lands on. Those flags can slow and repeat an offside move, or start a celebration timed by
 * fCutSceneTime. Sprites are addressed by slot: 0 to 10 for team 0, 11 to 21 for team 1, then
 * ball, ball shadow and corner flags.
 */
#include "screens/highlights/ZBLVisual.h"

#include "host/core/Log.h"
#include "host/sdl/Texture.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "screens/highlights/Colourizer.h"
#include "screens/highlights/Pitch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Each layer is a quad of four vertices, so a player's layers start at vertex 0 (shadow), 4 (kit),
// 8 (skin) and 12 (hair).
constexpr int kPlayerLayers = 4;
// Added to a frame number to reach long hair, so it has to equal the number of elements the short
// hair block fills.
constexpr int kLongHair = 240;
constexpr int kPageCapacity = 1440;
constexpr float kCameraZ = -10.0f;
// The product of kClipToFeet and kFeetToRender, 0.25 × 7.5. A yard is 22.5 render units, or three
// feet of 7.5.
constexpr float kClipToRender = 1.875f;
constexpr float kClipToFeet = 0.25f;
constexpr float kLift = 0.8f;
constexpr float kFeetToRender = 7.5f;
constexpr int kKitHues[ZBLData::EKitColours::Count] = {0, 85, 169, 127, 182};

bool IsPlayerSlot(int slot) { return slot >= 0 && slot < ZBLVisual::PlayerSlots; }

} // namespace

// The slots take 22 × 4 + 6 = 94 of the batch's 260 quads. Registering the scene here replaces
// whichever scene the players consulted before.
ZBLVisual::ZBLVisual(uint64_t seed) : pBatch(std::make_unique<QuadBatch>(BatchQuads, ZBLData::iZBLVisualLayer)), random(seed)
{
    ZBLPlayer::SetVisual(this);
    for (int slot = 0; slot < SlotCount; ++slot)
        pBatch->Quad_Create(tSprites[static_cast<size_t>(slot)].tQuad, slot < PlayerSlots ? kPlayerLayers : 1);
    for (int slot = 0; slot < PlayerSlots; ++slot) {
        // Two statements fix the order of the draws. As arguments of one call their order would be
        // unspecified, and the same seed could give different positions.
        const float a = static_cast<float>(random.Range(-20, 20));
        const float b = static_cast<float>(random.Range(-20, 20));
        // Slot 13, for example, becomes team 1, index 2.
        pPlayers[static_cast<size_t>(slot)] = ZBLPlayer(slot / 11, slot % 11, host::Vector3(3.0f * a, 0.0f, 3.0f * b), 0);
        PlayerOrder[static_cast<size_t>(slot)] = slot;
    }
}

ZBLVisual::~ZBLVisual()
{
    // A scene constructed later may have registered itself since, and its pointer must stay.
    if (ZBLPlayer::pZBLVisual == this) ZBLPlayer::SetVisual(nullptr);
}

// An unknown team is logged and ignored, while an unknown style falls back to the plain kit.
// Colours and style are only stored here and reach the page when Load calls AddKit.
void ZBLVisual::SetTeam(int i, int style, const std::array<host::Color32, ZBLData::EKitColours::Count>& cols)
{
    if (i < 0 || i > 1) {
        host::Log::Error("A highlight scene has no team " + std::to_string(i));
        return;
    }
    Team& team = tTeams[static_cast<size_t>(i)];
    team.eKitStyle = style >= 0 && style < ZBLData::KitCount ? static_cast<ZBLData::EKit>(style) : ZBLData::ZBLKIT_PLAIN;
    team.cCols = cols;
}

void ZBLVisual::SetWeather(int w)
{
    weather = w >= 0 && w <= 2 ? static_cast<ZBLData::EWeather>(w) : ZBLData::EWeather::Fine;
}

void ZBLVisual::SetPitch(int p)
{
    pitch = p >= 0 && p < static_cast<int>(ZBLData::EPitch::Count) ? static_cast<ZBLData::EPitch>(p) : ZBLData::EPitch::Squares;
}

// The page's element count serves as the next free index. If the image is missing the count stays
// put, so the returned base is also that of the next block.
int ZBLVisual::AddLayer(const std::string& sName, int ivOffset)
{
    const int first = pSpritePage.iElementCount;
    std::shared_ptr<const host::Texture> image = TSpritePage::SourceTexture(sName + "/Image");
    if (image)
        pSpritePage.iElementCount +=
            pSpritePage.LoadTo(sName, first, static_cast<float>(ivOffset), image->GetPixels32(), image->Height());
    return first;
}

// Works like AddLayer, but pastes recoloured pixels. The source image is shared and read-only, so
// the two teams can start from the same kit image and still get different colours.
int ZBLVisual::AddKit(const Team& pT, int ivOffset)
{
    const int first = pSpritePage.iElementCount;
    const std::string& name = ZBLData::KitFilename(pT.eKitStyle);
    std::shared_ptr<const host::Texture> image = TSpritePage::SourceTexture(name + "/Image");
    if (!image) return first;
    std::vector<Colourizer::TColourizer> list;
    for (int c = 0; c < ZBLData::EKitColours::Count; ++c) list.push_back({kKitHues[c], 3, pT.cCols[static_cast<size_t>(c)], nullptr});
    pSpritePage.iElementCount +=
        pSpritePage.LoadTo(name, first, static_cast<float>(ivOffset), Colourizer::Colourize_Image(*image, list), image->Height());
    return first;
}

// The order of the blocks matters, because only some bases are stored and the others are reached
// by a fixed distance from them.
void ZBLVisual::Load()
{
    pSpritePage = TSpritePage::Load("ZBL/INGAME", kPageCapacity, false);
    iHairBase = AddLayer("ZBL/KITS/HAIR", 70);
    // Its base isn't kept: DrawPlayer finds long hair by adding iHairOffset to iHairBase, so this
    // block must directly follow the short hair.
    AddLayer("ZBL/KITS/HAIRLONG", 130);
    iSkinBase = AddLayer("ZBL/KITS/SKIN", 190);
    iPlayerBase = AddKit(tTeams[0], 440);
    // KitBase expects this block exactly iPlayerFrameCount elements after team 0's kit.
    AddKit(tTeams[1], 730);
    pBatch->SetTexture(pSpritePage.tex);

    Pitch::Create(ZBLData::iZBLVisualLayer, static_cast<int>(weather), static_cast<int>(pitch), tTeams[0].cCols[ZBLData::Primary]);
    // The Pitch pointers are shared between scenes. These handles let Destroy recognise the
    // objects this scene made.
    m_pitchObject = Pitch::pPitchMesh ? Pitch::pPitchMesh->go() : nullptr;
    m_stadiumObject = Pitch::pStadUMesh ? Pitch::pStadUMesh->go() : nullptr;
    Pitch_CreateGoals();
    PlayersInitVisual();
    if (weather == ZBLData::EWeather::Snow) Snow_Init();
    else if (weather == ZBLData::EWeather::Rain) Rain_Init();
}

// The names must match, "/Image" included, those that AddLayer and AddKit pass to SourceTexture;
// otherwise images decoded ahead would not be found.
std::vector<std::string> ZBLVisual::ArtNames()
{
    std::vector<std::string> names = Pitch::ArtNames();
    for (const char* page : {"ZBL/INGAME", "ZBL/KITS/HAIR", "ZBL/KITS/HAIRLONG", "ZBL/KITS/SKIN"}) names.push_back(std::string(page) + "/Image");
    for (int kit = 0; kit < ZBLData::KitCount; ++kit) names.push_back(ZBLData::KitFilename(kit) + "/Image");
    return names;
}

// Gives each player a random skin and hair shade until PlayerSetVisual sets real ones. Since Load
// runs this, a PlayerSetVisual call made earlier would lose its colours and hair length. A skin
// draw of 0.5 gives 100, 45, 13.
void ZBLVisual::PlayersInitVisual()
{
    for (int slot = 0; slot < PlayerSlots; ++slot) {
        TSpriteObject& sprite = tSprites[static_cast<size_t>(slot)];
        const float r = random.Value();
        const float h = random.Value();
        pBatch->SetQuadEleColours(sprite.tQuad, 0, {0, 0, 0, 128}, 1);
        pBatch->SetQuadEleColours(sprite.tQuad, 8,
                                  {static_cast<uint8_t>(200 * r), static_cast<uint8_t>(90 * r), static_cast<uint8_t>(27 * r), 255}, 1);
        pBatch->SetQuadEleColours(sprite.tQuad, 12, {static_cast<uint8_t>(200 * h), static_cast<uint8_t>(200 * h), 0, 255}, 1);
        sprite.iHairOffset = 0;
    }
    const host::Color32 ball = weather == ZBLData::EWeather::Snow ? host::Color32{255, 128, 64, 255} : host::Color32{255, 255, 255, 255};
    pBatch->SetQuadEleColours(tSprites[BallSlot].tQuad, 0, ball, 1);
    pBatch->SetQuadEleColours(tSprites[BallShadowSlot].tQuad, 0, {0, 0, 0, 128}, 1);
}

void ZBLVisual::PlayerSetVisual(int team, int iPlayer, host::Color32 hair, host::Color32 skin, int style)
{
    const int slot = iPlayer + 11 * team;
    // The shirt index is checked separately from the slot, because index 11 of team 0 would give
    // the valid slot 11, which belongs to team 1.
    if (iPlayer < 0 || iPlayer > 10 || !IsPlayerSlot(slot)) {
        host::Log::Error("A highlight scene has no player " + std::to_string(iPlayer) + " in team " + std::to_string(team));
        return;
    }
    TSpriteObject& sprite = tSprites[static_cast<size_t>(slot)];
    pBatch->SetQuadEleColours(sprite.tQuad, 8, skin, 1);
    const bool hasHair = hair.a != 0;
    if (hasHair) pBatch->SetQuadEleColours(sprite.tQuad, 12, hair, 1);
    // Hair is the last layer, so drawing one layer fewer hides just the hair. A hair colour with
    // zero alpha selects this.
    sprite.tQuad.iLayers = std::min(sprite.tQuad.iLayersCreated, hasHair ? kPlayerLayers : kPlayerLayers - 1);
    sprite.iHairOffset = kLongHair * (style != 0 ? 1 : 0);
}

void ZBLVisual::SetCamera(host::OrthoCamera* camera)
{
    cam = camera;
    SetActive(false);
}

// Builds a canvas with a stretched view that carries the camera. The root object is the one
// remembered, so switching or destroying it covers the view as well. The mask holds the single bit
// of iLayer, so layer 5 gives 32.
void ZBLVisual::CameraCreate(int iDepth, int iLayer)
{
    host::RectTransform* root = host::RectTransform::CreateObject("ZBL CAMERA");
    auto* canvas = root->gameObject()->AddComponent<host::Canvas>();
    canvas->SetSortingOrder(iDepth);
    canvas->UpdateRootRect();
    host::RectTransform* view = host::RectTransform::CreateObject("ZBL CAMERA View", root->gameObject());
    view->SetAnchors({0, 0}, {1, 1});
    view->SetSizeDelta({0, 0});
    auto* camera = view->gameObject()->AddComponent<host::OrthoCamera>();
    camera->position = {0, 0, kCameraZ};
    camera->orthographicSize = ViewShortSide / 2.0f;
    camera->cullingMask = 1u << static_cast<unsigned>(iLayer);
    camera->clearColor = {0, 0.6f, 0, 1};
    camera->depth = iDepth;
    m_ownCamera = root->gameObject();
    cam = camera;
    SetActive(false);
}

// The orthographic size is half the view's height. A 1080 by 1920 area gets 480 × 1920 / 1080 =
// 853.3, which keeps 960 units across its width; a landscape area gets 480. Without a laid-out
// area the size stays as it was.
void ZBLVisual::FitCamera()
{
    host::OrthoCamera* camera = cam.Get();
    if (!camera || !camera->rectTransform()) return;
    const host::Rect area = camera->rectTransform()->WorldRect();
    if (area.width <= 0.0f || area.height <= 0.0f) return;
    const float half = ViewShortSide / 2.0f;
    camera->orthographicSize = area.height > area.width ? half * area.height / area.width : half;
}

void ZBLVisual::SetActive(bool active)
{
    host::OrthoCamera* camera = cam.Get();
    if (!camera) return;
    host::GameObject* object = m_ownCamera ? m_ownCamera.Get() : camera->gameObject();
    object->SetActive(active);
    // The area may have changed while the camera was off, so the size is worked out again.
    if (active) FitCamera();
}

bool ZBLVisual::IsActive() const
{
    const host::OrthoCamera* camera = cam.Get();
    if (!camera) return false;
    const host::GameObject* object = m_ownCamera ? m_ownCamera.Get() : camera->gameObject();
    return object->activeSelf();
}

// Resets the mirror and the whole player order, so SetMirror, SetKeyPlayer and SetSecondaryPlayer
// must come after it. For team 1 the halves trade places: slot 0 shows clip player 11 and slot 11
// shows clip player 0.
void ZBLVisual::SetFocusTeamEnd(int team, int end)
{
    fXMulti = 1.0f;
    bXFlip = false;
    focusTeam = team;
    for (int slot = 0; slot < PlayerSlots; ++slot)
        PlayerOrder[static_cast<size_t>(slot)] = team == 1 ? (slot + 11) % PlayerSlots : slot;
    bZFlip = team == 0 ? end != 0 : end == ZBLData::SOUTH;
    fZMulti = bZFlip ? -1.0f : 1.0f;
}

void ZBLVisual::SetMirror(bool state)
{
    bXFlip = state;
    fXMulti = state ? -1.0f : 1.0f;
}

// iP0 is a player of the clip, iP1 an index from 0 to 10 in the focus team. The slot now showing
// iP0 and the target slot trade entries, so PlayerOrder stays a permutation. From the plain order,
// PlayerSwap(9, 4) makes slot 4 show clip player 9 and slot 9 show clip player 4.
void ZBLVisual::PlayerSwap(int iP0, int iP1)
{
    const auto shown = std::find(PlayerOrder.begin(), PlayerOrder.end(), iP0);
    const int target = iP1 + (focusTeam == 1 ? 11 : 0);
    if (shown == PlayerOrder.end() || iP1 < 0 || iP1 > 10) return;
    *shown = PlayerOrder[static_cast<size_t>(target)];
    PlayerOrder[static_cast<size_t>(target)] = iP0;
}

// Needs a loaded clip, since the id comes from it; -1 means the clip names no such player. If the
// secondary player is later given the same index, he takes the slot over.
void ZBLVisual::SetKeyPlayer(int i)
{
    if (rep && rep->iKeyPlayerID != -1) PlayerSwap(rep->iKeyPlayerID, i);
}

void ZBLVisual::SetSecondaryPlayer(int i)
{
    if (rep && rep->iSecondaryPlayerID != -1) PlayerSwap(rep->iSecondaryPlayerID, i);
}

bool ZBLVisual::LoadHighlight(const HighlightsDB::THDBEntry& entry)
{
    // Read into a local first, so a failed load leaves the current clip and its progress
    // untouched.
    std::optional<Replay> clip = Replay::Load("ZBL/HDB/" + entry.sName);
    if (!clip) return false;
    rep = std::move(clip);
    m_clipName = entry.sName;
    m_steps = 0;
    fProgress = fLastCrowdAnim = fCutSceneTime = fTotalRunningTime = fOffsidePassProgress = fOffsideFlagProgress = 0.0f;
    bShowFlagUp = bOffsideFound = bOffsideReplay = false;
    host::Log::Info("Highlight clip " + m_clipName + ": " + std::to_string(rep->iFrameCount) + " frames");
    FitCamera();
    ApplyCurrentFrame();
    // ApplyCurrentFrame moves the camera only a quarter of the way to the ball. Setting the
    // position outright starts the clip on the ball instead of gliding in from the last place.
    if (host::OrthoCamera* camera = cam.Get()) {
        const host::Vector3 ball = tSprites[BallSlot].vPos;
        camera->position = CamConstrain({ball.x, ball.y, kCameraZ});
    }
    return true;
}

// The shadow stays at the ground point while kit, skin and hair are raised by the lift. All share
// one sort key taken from the ground y, so a jump doesn't change his place among the others.
void ZBLVisual::DrawPlayer(int slot, float x, float y, float lift, int frame)
{
    TSpriteObject& sprite = tSprites[static_cast<size_t>(slot)];
    const SpritePageElement& kit = pSpritePage.GetElement(KitBase(slot) + frame);
    pBatch->SetQuadVertsSkew(sprite.tQuad, 0, host::Vector3(x, y, 0.0f), kit, ShadowSkew);
    pBatch->Quad_AddToSorted(sprite.tQuad, -static_cast<int>(y));
    const host::Vector3 at(x, y + lift, 0.0f);
    pBatch->SetQuadVerts(sprite.tQuad, 4, at, kit);
    pBatch->SetQuadVerts(sprite.tQuad, 8, at, pSpritePage.GetElement(iSkinBase + frame));
    pBatch->SetQuadVerts(sprite.tQuad, 12, at, pSpritePage.GetElement(iHairBase + sprite.iHairOffset + frame));
    sprite.vPos = at;
}

void ZBLVisual::DrawBall(float x, float groundY, float lift, float shadowLift, float angle, int element)
{
    const SpritePageElement& e = pSpritePage.GetElement(element);
    TSpriteObject& ball = tSprites[BallSlot];
    ball.vPos = host::Vector3(x, groundY + lift, 0.0f);
    pBatch->SetQuadVertsRotScale(ball.tQuad, 0, ball.vPos, e, angle, BallScale);
    // Unlike a player's, the ball's key grows with its lift: at ground y 100 and lift 60 it is
    // -40, where a ball on the ground would get -100.
    pBatch->Quad_AddToSorted(ball.tQuad, -static_cast<int>(groundY - lift));
    // The shadow falls an eighth of its lift to the right and a quarter up.
    TSpriteObject& shadow = tSprites[BallShadowSlot];
    shadow.vPos = host::Vector3(x + 0.125f * shadowLift, groundY + 0.25f * shadowLift, 0.0f);
    pBatch->SetQuadVertsRotScale(shadow.tQuad, 0, shadow.vPos, e, angle, BallScale);
    pBatch->Quad_AddToSorted(shadow.tQuad, -2300);
}

void ZBLVisual::FinishBatch()
{
    pBatch->Batch_SortList();
    if (weather == ZBLData::EWeather::Snow) Snow_Render();
    else if (weather == ZBLData::EWeather::Rain) Rain_Render();
    pBatch->Batch_AddSorted();
    pBatch->Apply();
}

// `keep` is the share of the old position that survives a call. At 0.75, a camera 100 units off is
// 75 off after one call and 56.25 after two. The share isn't scaled by the playing rate, so the
// glide depends on the number of frames drawn.
void ZBLVisual::MoveCamera(host::Vector3 target, float keep)
{
    host::OrthoCamera* camera = cam.Get();
    if (!camera) return;
    const host::Vector3 to = CamConstrain({target.x, target.y, kCameraZ});
    const float share = 1.0f - keep;
    camera->position = {to.x * share + camera->position.x * keep, to.y * share + camera->position.y * keep, kCameraZ};
}

// Draws the clip at fProgress by adding the fractional part of the next delta to the current
// frame, so rep->current has to be the frame fProgress lies in. At 12.25 with iPX 100 and a step
// of 8, x is 102 × 1.875 = 191.25 before mirroring.
void ZBLVisual::ApplyCurrentFrame()
{
    if (!rep) return;
    const float p = fProgress;
    const float f = p - std::floor(p);
    const Replay::TReplayFrame& cur = rep->current;
    const Replay::TReplayFrameDelta& d = rep->GetNextDelta(p);
    for (int i = 0; i < PlayerSlots; ++i) {
        // `i` is the sprite slot, with its kit and colours; `c` is the clip player whose movement
        // it shows.
        const size_t c = static_cast<size_t>(PlayerOrder[static_cast<size_t>(i)]);
        const Replay::TReplayObj& now = cur.tPlayers[c];
        const Replay::TReplayObjDelta& step = d.tPlayers[c];
        // Clamped before the flip tables are indexed, as the frame number comes from the clip.
        int frame = std::clamp<int>(now.iAnimFrame, 0, ZBLData::iPlayerFrameCount - 1);
        if (bXFlip) frame = ZBLData::iFlipX[static_cast<size_t>(frame)];
        if (bZFlip) frame = ZBLData::iFlipY[static_cast<size_t>(frame)];
        const float x = (now.iPX + f * step.iPX) * kClipToRender * fXMulti;
        const float y = (now.iPZ + f * step.iPZ) * kClipToRender * fZMulti;
        const float lift = (now.iPY + f * step.iPY) * kClipToRender * kLift;
        DrawPlayer(i, x, y, lift, frame);
    }

    const Replay::TReplayObj& ball = cur.tBall;
    const Replay::TReplayObjDelta& step = d.tBall;
    // The older positions must be shifted before vPos is overwritten.
    pBall.vPosP2 = pBall.vPosP1;
    pBall.vPosP1 = pBall.vPos;
    pBall.vPos = host::Vector3(fXMulti * (ball.iPX + f * step.iPX) * kClipToFeet, (ball.iPY + f * step.iPY) * kClipToFeet * kLift,
                               fZMulti * (ball.iPZ + f * step.iPZ) * kClipToFeet);
    int a = ball.iDir;
    // Angles run 4096 to the turn, and the mask wraps negative results. 512 becomes 3584 when
    // mirrored and 1536 when flipped along the pitch; both together give 2560, half a turn on.
    if (bXFlip) a = (-a) & 4095;
    if (bZFlip) a = (2048 - a) & 4095;
    const float height = (ball.iPY + f * step.iPY) * kClipToRender * kClipToFeet;
    DrawBall(kFeetToRender * pBall.vPos.x, kFeetToRender * pBall.vPos.z, kFeetToRender * pBall.vPos.y, height,
             static_cast<float>(a) * std::numbers::pi_v<float> / 2048.0f, ZBLData::BALLFRAME000 + std::clamp<int>(ball.iAnimFrame, 0, Replay::MaxBallFrame));

    // The pitch ends lie at y = ±1305 (58 yards × 22.5), so players between them get keys from
    // -1305 to 1305. The goals and flags use fixed keys on the same scale, and -2300 lies below
    // every key a player on the pitch can have.
    pBatch->Quad_AddToSorted(goalTs, -1310);
    pBatch->Quad_AddToSorted(goalT, -1300);
    pBatch->Quad_AddToSorted(goalBs, -2300);
    pBatch->Quad_AddToSorted(goalB, 1360);
    for (int k = 0; k < 4; ++k)
        pBatch->Quad_AddToSorted(tSprites[static_cast<size_t>(FirstCornerFlagSlot + k)].tQuad, k < 2 ? -1200 : 1300);
    FinishBatch();
    MoveCamera(tSprites[BallSlot].vPos, 0.75f);
}

host::Vector3 ZBLVisual::CamConstrain(host::Vector3 pos) const
{
    const host::OrthoCamera* camera = cam.Get();
    if (!camera || !camera->rectTransform()) return pos;
    const host::Vector2 origin = camera->WorldToScreenPoint({0, 0, 0});
    const host::Vector2 yard = camera->WorldToScreenPoint({RENDERYARDS(1.0f), RENDERYARDS(1.0f), 0});
    const float kx = std::fabs(yard.x - origin.x);
    const float ky = std::fabs(yard.y - origin.y);
    if (kx <= 0.0f || ky <= 0.0f) return pos;
    const host::Rect area = camera->rectTransform()->WorldRect();
    // The floor of 0 centres a view wider than the extent, and keeps std::clamp's lower bound from
    // exceeding its upper one, which would be undefined.
    const float limitX = std::max(0.0f, RENDERYARDS(ZBLData::MaxCameraExtentX) - RENDERYARDS(area.width / kx * 0.5f));
    const float limitY = std::max(0.0f, RENDERYARDS(ZBLData::MaxCameraExtentY) - RENDERYARDS(area.height / ky * 0.5f));
    pos.x = std::clamp(pos.x, -limitX, limitX);
    pos.y = std::clamp(pos.y, -limitY, limitY);
    return pos;
}

void ZBLVisual::CrowdStep(float rate)
{
    fTotalRunningTime += rate;
    if (fTotalRunningTime - fLastCrowdAnim <= 16.0f) return;
    // A goal or a celebration brings the next change sooner.
    fLastCrowdAnim = iGoalAnim != 0 || fCutSceneTime > 0.0f ? fTotalRunningTime - 10.0f : fTotalRunningTime;
    if (Pitch::pStadUMesh && m_stadiumObject) Pitch::pStadUMesh->DoSimpleAnim(Pitch::pStadiumSP, random);
}

// Restarts the clip 60 frames before the recorded pass: a pass at 150 restarts from 90. With
// bOffsideReplay set, Update stops recording passes and flags and shows the raised flag instead.
void ZBLVisual::StartReRun()
{
    bOffsideReplay = true;
    rep->SetCurrent(0);
    rep->ProgressTo(fOffsidePassProgress - 60.0f);
    fProgress = std::max(0.0f, fOffsidePassProgress - 60.0f);
    host::Log::Info("Highlight offside re-run: " + m_clipName);
    ApplyCurrentFrame();
}

void ZBLVisual::StartCelebration()
{
    if (rep->iKeyPlayerID < 0 || rep->iKeyPlayerID >= PlayerSlots) {
        host::Log::Error("The highlight clip " + m_clipName + " celebrates without a key player: no celebration");
        return;
    }
    ApplyCurrentFrameToPlayers();
    // From here a positive fCutSceneTime makes Update run ApplyPlayers instead of the clip.
    fCutSceneTime = ZBLData::fCelebrationLength * (bShowCelebration ? 40.0f : 10.0f);
    SetCelebration();
    host::Log::Info("Highlight celebration: " + m_clipName);
}

// Returns true once the clip, its re-run or its celebration is over. Does nothing without a clip
// or while the camera is off. A clip of one frame finishes on the first call.
bool ZBLVisual::Update(float rate)
{
    if (!rep || !IsActive()) return false;
    ++m_steps;
    const float last = static_cast<float>(rep->iFrameCount - 1);
    // With the pass at 150 and the flag at 180, a step of 1 shrinks to 0.05 between 148 and 150
    // and to 0.5 from there to 180. The crowd slows too, because it gets the reduced rate.
    if (bOffsideReplay && fOffsidePassProgress - 2.0f < fProgress && fProgress < fOffsideFlagProgress)
        rate *= fProgress < fOffsidePassProgress ? 0.05f : 0.5f;
    CrowdStep(rate);

    if (fCutSceneTime > 0.0f) {
        ApplyPlayers(rate);
    } else if (fProgress < last) {
        // Drawn before progress moves on, so the flags read below belong to a position that is
        // drawn on the next step.
        ApplyCurrentFrame();
        fProgress = std::min(fProgress + rate, last);
        rep->ProgressTo(fProgress);
        const uint16_t flags = rep->current.iFlags;
        if (flags & ZBLData::FLAG_UP) {
            if (bOffsideReplay) {
                bShowFlagUp = true;
            } else {
                bOffsideFound = true;
                fOffsideFlagProgress = fProgress;
            }
        }
        // Each pass overwrites the one before until the flag goes up, which leaves the last pass
        // before the offside as the point to return to.
        if ((flags & ZBLData::INTENTPASS) && !bOffsideReplay && !bOffsideFound) fOffsidePassProgress = fProgress;
        if (flags & ZBLData::CELEBRATION) StartCelebration();
        if (flags & ZBLData::GOAL_ANIM) {
            fAmplitude = 12.0f;
            iGoalAnim = tSprites[BallSlot].vPos.y > 0.0f ? 1 : 2;
        }
    }
    Pitch_RenderGoals();

    bool finished = false;
    if (bOffsideReplay) finished = fProgress >= last || fProgress > fOffsideFlagProgress + 40.0f;
    else if (bOffsideFound && fProgress >= last) StartReRun();
    if (fCutSceneTime > 0.0f) {
        fCutSceneTime -= rate;
        // A running celebration overrides the results above: the clip isn't finished until the
        // time is used up.
        finished = fCutSceneTime <= 0.0f;
    } else if (fProgress >= last) {
        finished = true;
    }
    if (finished) host::Log::Info("Highlight done: " + m_clipName + " after " + std::to_string(m_steps) + " steps");
    return finished;
}

// Hands the events over once: the flags are cleared, so a second call before the clip moves on
// returns 0. Update reads them from the same field, so this belongs after it.
uint16_t ZBLVisual::GetFrameEvents()
{
    if (!rep) return 0;
    const uint16_t flags = rep->current.iFlags;
    rep->current.iFlags = 0;
    return flags;
}

// Uses the clip's own player id, without going through PlayerOrder. Slot 0 stands in when there is
// no clip or no valid key player.
ZBLPlayer& ZBLVisual::GetKeyPlayer()
{
    const int key = rep ? rep->iKeyPlayerID : 0;
    return pPlayers[static_cast<size_t>(IsPlayerSlot(key) ? key : 0)];
}

ZBLVisual::TSpriteObject& ZBLVisual::GetSprite(int team, int player)
{
    const int slot = player + 11 * team;
    return tSprites[static_cast<size_t>(IsPlayerSlot(slot) ? slot : 0)];
}

void ZBLVisual::Destroy()
{
    pBatch->Destroy();
    pSpritePage.tex.reset();
    rep.reset();
    // Only the pitch and stadium this scene made, and the camera it made itself.
    const bool pitchIsOurs = Pitch::pPitchMesh && m_pitchObject && Pitch::pPitchMesh->go() == m_pitchObject.Get();
    for (host::ObjectRef<host::GameObject>* held : {&m_pitchObject, &m_stadiumObject, &m_ownCamera}) {
        if (host::GameObject* object = held->Get()) host::Object::Destroy(object);
        held->Reset();
    }
    // If another scene has put its own pitch in the shared pointers, they are left alone.
    if (pitchIsOurs) {
        Pitch::Destroy();
        Pitch::pPitchMesh.reset();
        Pitch::pLinesMesh.reset();
    }
    cam.Reset();
    pSpritePage = TSpritePage();
    if (ZBLPlayer::pZBLVisual == this) ZBLPlayer::SetVisual(nullptr);
}
