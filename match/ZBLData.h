/*
 * Gathers the numbering that the highlight scene shares: kits, pitches, event bits, animations,
 * sprite page elements and player frames, plus the tables indexed by them. A player frame number
 * is worked out from its block's first frame, its direction's place and its step, and FrameBlocks
 * records that layout for code that has to take a number apart. All members are static, so the
 * class serves as a namespace and carries no state per object; the one value that can change at
 * run time is MaxCameraExtentY.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The highlight scene's constant tables and enumerations.
class ZBLData {
public:
    // A point of a celebration path, in world feet (x, height, z).
    struct Point3 {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
    };

    // The values index sKitNames, so a new pattern needs a name at the same place and a larger
    // KitCount.
    enum EKit : int32_t {
        ZBLKIT_PLAIN = 0,
        ZBLKIT_STRIPES = 1,
        ZBLKIT_HOOPS = 2,
        ZBLKIT_VILLA = 3,
        ZBLKIT_HLINE = 4,
        ZBLKIT_VLINE = 5,
        ZBLKIT_QUADS = 6,
        ZBLKIT_DIAG = 7,
    };
    static constexpr int KitCount = 8;
    enum ETeam : int32_t { HOME = 0, AWAY = 1 };
    enum EEnd : int32_t { NORTH = 0, SOUTH = 1 };
    enum EHair : int32_t { SHORT = 0, LONG = 1 };
    // Count closes the list as the number of colours and is not a colour itself.
    enum EKitColours : int32_t { Primary = 0, Secondary = 1, Shorts = 2, ShortsStripe = 3, Socks = 4, Count = 5 };
    // The values before Count index sPitchNames; PitchFilename uses Count as its upper limit.
    enum class EPitch : int32_t { Squares = 0, Lines = 1, Circles = 2, Count = 3 };
    enum class EWeather : int32_t { Fine = 0, Rain = 1, Snow = 2 };

    // Event flags of a clip record; they gather until the scene takes them.
    enum HighlightEvents : uint16_t {
        // Each event has a bit of its own, so one record can carry several: 20 is GOAL_ANIM
        // together with SFX_BALL. The highest, 4096, is bit 12, which leaves three bits free in
        // the 16-bit flags of a record.
        CROWD_CHEER = 1,
        CROWD_OOH = 2,
        GOAL_ANIM = 4,
        RESET_BALLTRAIL = 8,
        SFX_BALL = 16,
        SFX_NET = 32,
        SFX_POST = 64,
        CROWD_ANGRY = 128,
        FLAG_UP = 256,
        INTENTPASS = 512,
        WHISTLE = 1024,
        SFX_BALLQUIET = 2048,
        CELEBRATION = 4096,
    };

    // A numbering separate from Frame: ANIM_RUN is 2, while the RUN sprite frames begin at 136.
    enum AnimID : int32_t {
        ANIM_STAND = 0,
        ANIM_GK_STAND = 1,
        ANIM_RUN = 2,
        ANIM_GK_RUN = 3,
        ANIM_SLIDE = 4,
        ANIM_FALL = 5,
        ANIM_HEADER = 6,
        ANIM_DIVEHEADER = 7,
        ANIM_THROW = 8,
        ANIM_GD_DIVE_LS = 9,
        ANIM_GD_DIVE_LM = 10,
        ANIM_GD_DIVE_LF = 11,
        ANIM_GD_DIVE_C = 12,
        ANIM_GD_DIVE_RS = 13,
        ANIM_GD_DIVE_RM = 14,
        ANIM_GD_DIVE_RF = 15,
        ANIM_NUM = 16,
    };

    // The first elements of the in-game sprite page.
    enum IGTPAGE : int32_t {
        GOALB = 0,
        GOALBS = 1,
        GOALT = 2,
        GOALTS = 3,
        // Implicit numbering carries these from 4 to 14, so ball frame n is BALLFRAME000 + n. The
        // last, 10, equals Replay::MaxBallFrame; one more name here would run into CURSOR at 15.
        BALLFRAME000 = 4, BALLFRAME001, BALLFRAME002, BALLFRAME003, BALLFRAME004, BALLFRAME005,
        BALLFRAME006, BALLFRAME007, BALLFRAME008, BALLFRAME009, BALLFRAME010,
        CURSOR = 15,
        MARKER = 16,
        CONE = 17,
        IG_NOTEXTURE = 18,
        // The splashes take 19 to 24, right up to IG_SNOW.
        IG_SPLASH0 = 19, IG_SPLASH1, IG_SPLASH2, IG_SPLASH3, IG_SPLASH4, IG_SPLASH5,
        IG_SNOW = 25,
        IG_CLOUD = 26,
        IG_CORNERFLAG = 27,
        IGTPAGE_COUNT = 28,
    };

    // Player sprite frames: block, direction (heading d x 512, 0 up the screen), step.
    enum Frame : int32_t {
        // Within a block the step runs fastest, then the direction. The values must agree with the
        // rows of FrameBlocks, from which the flip tables and FrameName are computed.
        DIVEHEAD_0_0 = 0, DIVEHEAD_1_0 = 1, DIVEHEAD_2_0 = 2, DIVEHEAD_3_0 = 3, DIVEHEAD_4_0 = 4, DIVEHEAD_5_0 = 5,
        DIVEHEAD_6_0 = 6, DIVEHEAD_7_0 = 7,
        // Steps in this block are named from 1, which is why its row has a firstStep of 1; the
        // frame numbers still run on without a gap.
        FALL_0_1 = 8, FALL_0_2 = 9, FALL_1_1 = 10, FALL_1_2 = 11, FALL_2_1 = 12, FALL_2_2 = 13,
        FALL_3_1 = 14, FALL_3_2 = 15, FALL_4_1 = 16, FALL_4_2 = 17, FALL_5_1 = 18, FALL_5_2 = 19,
        FALL_6_1 = 20, FALL_6_2 = 21, FALL_7_1 = 22, FALL_7_2 = 23,
        // The dives exist in directions 0 and 4 only, so direction 4 follows directly after the
        // four steps of direction 0, at 28.
        G_DIVEL_0_0 = 24, G_DIVEL_0_1 = 25, G_DIVEL_0_2 = 26, G_DIVEL_0_3 = 27, G_DIVEL_4_0 = 28, G_DIVEL_4_1 = 29,
        G_DIVEL_4_2 = 30, G_DIVEL_4_3 = 31,
        G_DIVER_0_0 = 32, G_DIVER_0_1 = 33, G_DIVER_0_2 = 34, G_DIVER_0_3 = 35, G_DIVER_4_0 = 36, G_DIVER_4_1 = 37,
        G_DIVER_4_2 = 38, G_DIVER_4_3 = 39,
        G_RUN_0_0 = 40, G_RUN_0_1 = 41, G_RUN_0_2 = 42, G_RUN_0_3 = 43, G_RUN_0_4 = 44, G_RUN_0_5 = 45,
        G_RUN_0_6 = 46, G_RUN_0_7 = 47, G_RUN_1_0 = 48, G_RUN_1_1 = 49, G_RUN_1_2 = 50, G_RUN_1_3 = 51,
        G_RUN_1_4 = 52, G_RUN_1_5 = 53, G_RUN_1_6 = 54, G_RUN_1_7 = 55, G_RUN_2_0 = 56, G_RUN_2_1 = 57,
        G_RUN_2_2 = 58, G_RUN_2_3 = 59, G_RUN_2_4 = 60, G_RUN_2_5 = 61, G_RUN_2_6 = 62, G_RUN_2_7 = 63,
        G_RUN_3_0 = 64, G_RUN_3_1 = 65, G_RUN_3_2 = 66, G_RUN_3_3 = 67, G_RUN_3_4 = 68, G_RUN_3_5 = 69,
        G_RUN_3_6 = 70, G_RUN_3_7 = 71, G_RUN_4_0 = 72, G_RUN_4_1 = 73, G_RUN_4_2 = 74, G_RUN_4_3 = 75,
        G_RUN_4_4 = 76, G_RUN_4_5 = 77, G_RUN_4_6 = 78, G_RUN_4_7 = 79, G_RUN_5_0 = 80, G_RUN_5_1 = 81,
        G_RUN_5_2 = 82, G_RUN_5_3 = 83, G_RUN_5_4 = 84, G_RUN_5_5 = 85, G_RUN_5_6 = 86, G_RUN_5_7 = 87,
        G_RUN_6_0 = 88, G_RUN_6_1 = 89, G_RUN_6_2 = 90, G_RUN_6_3 = 91, G_RUN_6_4 = 92, G_RUN_6_5 = 93,
        G_RUN_6_6 = 94, G_RUN_6_7 = 95, G_RUN_7_0 = 96, G_RUN_7_1 = 97, G_RUN_7_2 = 98, G_RUN_7_3 = 99,
        G_RUN_7_4 = 100, G_RUN_7_5 = 101, G_RUN_7_6 = 102, G_RUN_7_7 = 103,
        G_STAND_0_0 = 104, G_STAND_1_0 = 105, G_STAND_2_0 = 106, G_STAND_3_0 = 107, G_STAND_4_0 = 108, G_STAND_5_0 = 109,
        G_STAND_6_0 = 110, G_STAND_7_0 = 111,
        // Three steps a direction: JUMPHEAD_5_1 is 112 + 5 * 3 + 1 = 128.
        JUMPHEAD_0_0 = 112, JUMPHEAD_0_1 = 113, JUMPHEAD_0_2 = 114, JUMPHEAD_1_0 = 115, JUMPHEAD_1_1 = 116, JUMPHEAD_1_2 = 117,
        JUMPHEAD_2_0 = 118, JUMPHEAD_2_1 = 119, JUMPHEAD_2_2 = 120, JUMPHEAD_3_0 = 121, JUMPHEAD_3_1 = 122, JUMPHEAD_3_2 = 123,
        JUMPHEAD_4_0 = 124, JUMPHEAD_4_1 = 125, JUMPHEAD_4_2 = 126, JUMPHEAD_5_0 = 127, JUMPHEAD_5_1 = 128, JUMPHEAD_5_2 = 129,
        JUMPHEAD_6_0 = 130, JUMPHEAD_6_1 = 131, JUMPHEAD_6_2 = 132, JUMPHEAD_7_0 = 133, JUMPHEAD_7_1 = 134, JUMPHEAD_7_2 = 135,
        RUN_0_0 = 136, RUN_0_1 = 137, RUN_0_2 = 138, RUN_0_3 = 139, RUN_0_4 = 140, RUN_0_5 = 141,
        RUN_0_6 = 142, RUN_0_7 = 143, RUN_1_0 = 144, RUN_1_1 = 145, RUN_1_2 = 146, RUN_1_3 = 147,
        RUN_1_4 = 148, RUN_1_5 = 149, RUN_1_6 = 150, RUN_1_7 = 151, RUN_2_0 = 152, RUN_2_1 = 153,
        RUN_2_2 = 154, RUN_2_3 = 155, RUN_2_4 = 156, RUN_2_5 = 157, RUN_2_6 = 158, RUN_2_7 = 159,
        RUN_3_0 = 160, RUN_3_1 = 161, RUN_3_2 = 162, RUN_3_3 = 163, RUN_3_4 = 164, RUN_3_5 = 165,
        RUN_3_6 = 166, RUN_3_7 = 167, RUN_4_0 = 168, RUN_4_1 = 169, RUN_4_2 = 170, RUN_4_3 = 171,
        RUN_4_4 = 172, RUN_4_5 = 173, RUN_4_6 = 174, RUN_4_7 = 175, RUN_5_0 = 176, RUN_5_1 = 177,
        RUN_5_2 = 178, RUN_5_3 = 179, RUN_5_4 = 180, RUN_5_5 = 181, RUN_5_6 = 182, RUN_5_7 = 183,
        RUN_6_0 = 184, RUN_6_1 = 185, RUN_6_2 = 186, RUN_6_3 = 187, RUN_6_4 = 188, RUN_6_5 = 189,
        RUN_6_6 = 190, RUN_6_7 = 191, RUN_7_0 = 192, RUN_7_1 = 193, RUN_7_2 = 194, RUN_7_3 = 195,
        RUN_7_4 = 196, RUN_7_5 = 197, RUN_7_6 = 198, RUN_7_7 = 199,
        SLIDE_0_0 = 200, SLIDE_1_0 = 201, SLIDE_2_0 = 202, SLIDE_3_0 = 203, SLIDE_4_0 = 204, SLIDE_5_0 = 205,
        SLIDE_6_0 = 206, SLIDE_7_0 = 207,
        STAND_0_0 = 208, STAND_1_0 = 209, STAND_2_0 = 210, STAND_3_0 = 211, STAND_4_0 = 212, STAND_5_0 = 213,
        STAND_6_0 = 214, STAND_7_0 = 215,
        THROW_0_0 = 216, THROW_0_1 = 217, THROW_1_0 = 218, THROW_1_1 = 219, THROW_2_0 = 220, THROW_2_1 = 221,
        THROW_3_0 = 222, THROW_3_1 = 223, THROW_4_0 = 224, THROW_4_1 = 225, THROW_5_0 = 226, THROW_5_1 = 227,
        THROW_6_0 = 228, THROW_6_1 = 229, THROW_7_0 = 230, THROW_7_1 = 231,
        // The last frame, 239, fixes iPlayerFrameCount at 240 and equals Replay::MaxPlayerFrame.
        SHIELD_0_0 = 232, SHIELD_1_0 = 233, SHIELD_2_0 = 234, SHIELD_3_0 = 235, SHIELD_4_0 = 236, SHIELD_5_0 = 237,
        SHIELD_6_0 = 238, SHIELD_7_0 = 239,
    };

    // One block of player frames, in frame order.
    struct FrameBlock {
        // The part of the name ahead of the direction and step, as FrameName puts it together.
        const char* name;
        int32_t first;
        // How many entries of `directions` are in use; those after them are zero filler and do not
        // mean direction 0.
        int32_t directionCount;
        // In the order the frames are stored, so a direction's index, not its value, is multiplied
        // by stepCount.
        int32_t directions[8];
        int32_t stepCount;
        // The number given to the first step in names; it plays no part in working out a frame
        // number.
        int32_t firstStep;
    };
    static constexpr int FrameBlockCount = 12;
    static const std::array<FrameBlock, FrameBlockCount> FrameBlocks;

    static constexpr int32_t iZBLVisualLayer = 9;
    static constexpr float MaxCameraExtentX = 54.0f;
    // The viewer narrows it to 68 yards.
    static inline float MaxCameraExtentY = 74.0f;
    // Sizes both flip tables, so it has to cover every value of Frame.
    static constexpr int32_t iPlayerFrameCount = 240;
    static constexpr float fCelebrationLength = 4.0f;

    static const std::array<std::string, KitCount> sKitNames;
    static const std::array<std::string, 3> sPitchNames;
    // Indexed by frame number and giving the frame to show instead. Applying the same table twice
    // leads back to the starting frame; directions 0 and 4 stay as they are here, except that
    // dives change block.
    static const std::array<int16_t, iPlayerFrameCount> iFlipX;
    // Here directions 2 and 6 are the ones that stay, and 0 and 4 change places.
    static const std::array<int16_t, iPlayerFrameCount> iFlipY;

    static constexpr int CelebrationPathPoints = 5;
    using CelebrationPath = std::array<Point3, CelebrationPathPoints>;
    static const CelebrationPath vCelebrate;
    static const CelebrationPath vCelebrate2;
    static const CelebrationPath vCelebrate3;
    static constexpr int CelebrationPathCount = 5;
    // Holds pointers so that one path can fill more than one place and so be drawn more often.
    static const std::array<const CelebrationPath*, CelebrationPathCount> vCelebrateTab;

    // An unknown kit is logged and answered with the plain one. The reference is to a static
    // string, so it stays valid while the program runs.
    static const std::string& KitFilename(int kit);
    // Falls back to squares in the same way, also with a log entry.
    static const std::string& PitchFilename(int pitch);
    // "RUN_1_3" for RUN_1_3; empty outside 0-239.
    static std::string FrameName(int frame);
    // One of the five paths, by a random integer 0 to 4 (the draw, clamped).
    static const CelebrationPath& GetCelebrationPath(int draw);
};
