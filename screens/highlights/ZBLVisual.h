#pragma once

#include "host/core/Color32.h"
#include "host/core/GameObject.h"
#include "host/core/ObjectRef.h"
#include "host/core/RandomGenerator.h"
#include "host/core/Vector3.h"
#include "host/ui/OrthoCamera.h"
#include "match/HighlightsDB.h"
#include "match/Replay.h"
#include "match/ZBLData.h"
#include "screens/highlights/QuadBatch.h"
#include "screens/highlights/TQuadEle.h"
#include "screens/highlights/TSpritePage.h"
#include "screens/highlights/ZBLPlayer.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The top-down scene a highlight clip is drawn in: the pitch and stadium, both goals, 22 players
// in the two kits, the ball, the weather, and a camera that follows the ball. It plays a clip at
// a fractional rate, mapping the clip's attacking side onto the real one, re-runs an offside
// move slowly and hands over to a short celebration after a goal.
class ZBLVisual {
public:
    static constexpr int PlayerSlots = 22;
    static constexpr int BallSlot = 22;
    static constexpr int BallShadowSlot = 23;
    // Render units across the view's shorter side, so players look as big in both layouts.
    static constexpr float ViewShortSide = 960.0f;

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

    struct Team {
        ZBLData::EKit eKitStyle = ZBLData::ZBLKIT_PLAIN;
        std::array<host::Color32, ZBLData::EKitColours::Count> cCols{};
    };

    // The batch on the scene's layer with the sprite slots' groups: four layers for the 22
    // players, one for the ball, its shadow and the corner flags. Its draws (start positions,
    // colours, weather, crowd, celebrations) come from its own stream of this seed.
    explicit ZBLVisual(uint64_t seed = 0);
    ~ZBLVisual();
    ZBLVisual(const ZBLVisual&) = delete;
    ZBLVisual& operator=(const ZBLVisual&) = delete;

    void SetTeam(int i, int style, const std::array<host::Color32, ZBLData::EKitColours::Count>& cols);
    void SetWeather(int w);
    void SetPitch(int p);
    void Load();
    // Every packed image Load may read, whatever the kits, weather and pitch.
    static std::vector<std::string> ArtNames();
    void PlayerSetVisual(int team, int iPlayer, host::Color32 hair, host::Color32 skin, int style);

    void SetCamera(host::OrthoCamera* camera);
    void CameraCreate(int iDepth, int iLayer);
    void SetActive(bool active);
    bool IsActive() const;

    void SetFocusTeamEnd(int team, int end);
    void SetMirror(bool state);
    void PlayerSwap(int iP0, int iP1);
    void SetKeyPlayer(int i);
    void SetSecondaryPlayer(int i);

    // False, with nothing changed, when the clip cannot be read (logged).
    bool LoadHighlight(const HighlightsDB::THDBEntry& entry);
    void ApplyCurrentFrame();
    host::Vector3 CamConstrain(host::Vector3 pos) const;
    bool Update(float rate);
    uint16_t GetFrameEvents();
    bool ShowFlagUp() const { return bShowFlagUp; }
    bool ShowOffSideReplay() const { return bOffsideReplay; }
    ZBLPlayer& GetKeyPlayer();
    TSpriteObject& GetSprite(int team, int player);
    void Destroy();

    // The celebration.
    void ApplyCurrentFrameToPlayers();
    void SetCelebration();
    void ApplyPlayers(float rate);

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
    std::array<ZBLPlayer, PlayerSlots> pPlayers;
    ZBLBall pBall;
    TSpritePage pSpritePage;
    int32_t iSkinBase = 0;
    int32_t iHairBase = 0;
    int32_t iPlayerBase = 0;
    bool bShowFlagUp = false;
    std::optional<Replay> rep;
    host::ObjectRef<host::OrthoCamera> cam;
    float fProgress = 0.0f;
    bool bOffsideFound = false;
    float fOffsidePassProgress = 0.0f;
    float fOffsideFlagProgress = 0.0f;
    bool bOffsideReplay = false;
    bool bShowCelebration = false;
    float fTotalRunningTime = 0.0f;
    float fLastCrowdAnim = 0.0f;
    float fCutSceneTime = 0.0f;
    int32_t iScorer = 0;
    bool bXFlip = false;
    bool bZFlip = false;
    float fXMulti = 1.0f;
    float fZMulti = 1.0f;
    int32_t focusTeam = 0;
    std::array<int32_t, PlayerSlots> PlayerOrder{};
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
    std::array<Team, 2> tTeams;
    host::RandomGenerator random;

private:
    // The shadow of a player sprite.
    static constexpr float ShadowSkew = 20.0f;
    static constexpr float BallScale = 5.6f;

    void PlayersInitVisual();
    // Pastes an image block into the page; returns its first element.
    int AddLayer(const std::string& sName, int ivOffset);
    int AddKit(const Team& pT, int ivOffset);
    // The view's orthographic size for its shape.
    void FitCamera();
    // The ball lifted over its ground point, spun to `angle`, and its shadow moved by its own lift.
    void DrawBall(float x, float groundY, float lift, float shadowLift, float angle, int element);
    // The kit element block of a sprite slot.
    int KitBase(int slot) const { return iPlayerBase + (slot < 11 ? 0 : ZBLData::iPlayerFrameCount); }
    void DrawPlayer(int slot, float x, float y, float lift, int frame);
    // Sorts, adds the weather, writes the index list and applies the mesh.
    void FinishBatch();
    void MoveCamera(host::Vector3 target, float keep);
    void StartReRun();
    void StartCelebration();
    void CrowdStep(float rate);
    const std::string& ClipName() const { return m_clipName; }

    std::string m_clipName;
    int32_t m_steps = 0;
    host::ObjectRef<host::GameObject> m_ownCamera;
    host::ObjectRef<host::GameObject> m_pitchObject;
    host::ObjectRef<host::GameObject> m_stadiumObject;

    // Where a new particle appears: across 30 yards, from 10 below to 29 above the view's centre.
    void Spawn(float& x, float& y);
    // A one-layer group showing all of one element of the page.
    void CreateParticle(TQuadEle& q, int element, uint8_t alpha);
    // The nets' four columns, two rows each: the front rows from `front` to the seam, the back
    // rows from the seam to `back`.
    void CreateNet(TQuadEle& net, int element, float front, float seam, float back);
};
