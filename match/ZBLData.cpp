/*
 * Holds the data behind the highlight scene's sprites, kit and pitch images and celebration runs,
 * with lookups that tolerate bad indices. FrameBlocks is the root: it cuts the 240 player frames
 * into runs of direction and step, and both the flip tables and FrameName work from it. The flip
 * tables and the name arrays are filled at program start-up, so static initialisers in other
 * source files must not rely on them.
 */
#include "match/ZBLData.h"

#include "host/core/Log.h"
#include <algorithm>

namespace {

using Table = std::array<int16_t, ZBLData::iPlayerFrameCount>;

// Gives the place in the block's list, not the direction itself: in a dive block, direction 4 sits
// at index 1.
int DirectionIndex(const ZBLData::FrameBlock& block, int direction)
{
    for (int i = 0; i < block.directionCount; ++i)
        if (block.directions[i] == direction) return i;
    return -1;
}

// Each frame mapped to the frame of `blockFor(b)` with direction `turn(d)`, same step.
Table FlipTable(int (*blockFor)(int), int (*turn)(int))
{
    Table table{};
    const auto& blocks = ZBLData::FrameBlocks;
    for (int b = 0; b < ZBLData::FrameBlockCount; ++b) {
        const ZBLData::FrameBlock& from = blocks[static_cast<size_t>(b)];
        const ZBLData::FrameBlock& to = blocks[static_cast<size_t>(blockFor(b))];
        for (int di = 0; di < from.directionCount; ++di)
            for (int s = 0; s < from.stepCount; ++s) {
                // The turn must land on a direction the target block lists, since -1 would point
                // ahead of its frames. Both turns used below map 0 and 4 onto each other or
                // themselves, which suits the dive blocks.
                const int target = DirectionIndex(to, turn(from.directions[di]));
                // RUN_1_3 is 136 + 1 * 8 + 3 = 147; mirrored across, direction 1 becomes 7 and the
                // entry is 136 + 7 * 8 + 3 = 195.
                table[static_cast<size_t>(from.first + di * from.stepCount + s)] =
                    static_cast<int16_t>(to.first + target * to.stepCount + s);
            }
    }
    return table;
}

// Row positions in FrameBlocks, to be kept in step with its order.
constexpr int kDiveLeft = 2;
constexpr int kDiveRight = 3;

} // namespace

// Rows must ascend by first frame without gaps: FrameName searches on that order, and the flip
// tables get their entries from these rows.
const std::array<ZBLData::FrameBlock, ZBLData::FrameBlockCount> ZBLData::FrameBlocks = {{
    {"DIVEHEAD", DIVEHEAD_0_0, 8, {0, 1, 2, 3, 4, 5, 6, 7}, 1, 0},
    {"FALL", FALL_0_1, 8, {0, 1, 2, 3, 4, 5, 6, 7}, 2, 1},
    {"G_DIVEL", G_DIVEL_0_0, 2, {0, 4}, 4, 0},
    {"G_DIVER", G_DIVER_0_0, 2, {0, 4}, 4, 0},
    {"G_RUN", G_RUN_0_0, 8, {0, 1, 2, 3, 4, 5, 6, 7}, 8, 0},
    {"G_STAND", G_STAND_0_0, 8, {0, 1, 2, 3, 4, 5, 6, 7}, 1, 0},
    {"JUMPHEAD", JUMPHEAD_0_0, 8, {0, 1, 2, 3, 4, 5, 6, 7}, 3, 0},
    {"RUN", RUN_0_0, 8, {0, 1, 2, 3, 4, 5, 6, 7}, 8, 0},
    {"SLIDE", SLIDE_0_0, 8, {0, 1, 2, 3, 4, 5, 6, 7}, 1, 0},
    {"STAND", STAND_0_0, 8, {0, 1, 2, 3, 4, 5, 6, 7}, 1, 0},
    {"THROW", THROW_0_0, 8, {0, 1, 2, 3, 4, 5, 6, 7}, 2, 0},
    {"SHIELD", SHIELD_0_0, 8, {0, 1, 2, 3, 4, 5, 6, 7}, 1, 0},
}};

// Ordered by EKit value.
const std::array<std::string, ZBLData::KitCount> ZBLData::sKitNames = {
    "ZBL/KITS/PLAIN", "ZBL/KITS/STRIPES", "ZBL/KITS/HOOPS", "ZBL/KITS/VILLA",
    "ZBL/KITS/HLINE", "ZBL/KITS/VLINE",   "ZBL/KITS/QUADS", "ZBL/KITS/DIAG",
};

// Ordered by EPitch value, so Lines picks HORIZ.
const std::array<std::string, 3> ZBLData::sPitchNames = {"ZBL/SQUARES", "ZBL/HORIZ", "ZBL/CIRCLES"};

// Mirrored across: direction (8 - d) mod 8, and a dive to the left becomes one to the right.
const std::array<int16_t, ZBLData::iPlayerFrameCount> ZBLData::iFlipX = FlipTable(
    [](int b) { return b == kDiveLeft ? kDiveRight : b == kDiveRight ? kDiveLeft : b; }, [](int d) { return (8 - d) % 8; });

// Flipped end to end: direction (4 - d) mod 8; dives keep their side.
const std::array<int16_t, ZBLData::iPlayerFrameCount> ZBLData::iFlipY =
    FlipTable([](int b) { return b; }, [](int d) { return (12 - d) % 8; });

const ZBLData::CelebrationPath ZBLData::vCelebrate = {{{43.5f, 0, 171}, {15, 0, 186}, {12, 0, 183}, {-90, 0, 183}, {0, 0, 183}}};
const ZBLData::CelebrationPath ZBLData::vCelebrate2 = {{{66, 0, 171}, {84, 0, 177}, {114, 0, 183}, {96, 0, 171}, {111, 0, 183}}};
const ZBLData::CelebrationPath ZBLData::vCelebrate3 = {{{114, 0, 30}, {66, 0, 177}, {78, 0, 183}, {90, 0, 183}, {111, 0, 183}}};
// Draws 1 and 2 share a path, as do 3 and 4, while draw 0 alone gives vCelebrate.
const std::array<const ZBLData::CelebrationPath*, ZBLData::CelebrationPathCount> ZBLData::vCelebrateTab = {&vCelebrate, &vCelebrate2, &vCelebrate2,
                                                                              &vCelebrate3, &vCelebrate3};

const std::string& ZBLData::KitFilename(int kit)
{
    if (kit < 0 || kit >= KitCount) {
        host::Log::Error("No kit pattern " + std::to_string(kit) + ": the plain kit is used");
        kit = ZBLKIT_PLAIN;
    }
    return sKitNames[static_cast<size_t>(kit)];
}

const std::string& ZBLData::PitchFilename(int pitch)
{
    if (pitch < 0 || pitch >= static_cast<int>(EPitch::Count)) {
        host::Log::Error("No pitch pattern " + std::to_string(pitch) + ": squares are used");
        pitch = static_cast<int>(EPitch::Squares);
    }
    return sPitchNames[static_cast<size_t>(pitch)];
}

std::string ZBLData::FrameName(int frame)
{
    // Going down from the last block, the first one starting at or below the frame is its owner. A
    // negative frame matches none.
    for (int b = FrameBlockCount - 1; b >= 0; --b) {
        const FrameBlock& block = FrameBlocks[static_cast<size_t>(b)];
        if (frame < block.first) continue;
        const int offset = frame - block.first;
        // Frame 240 falls to SHIELD with offset 8, past its 8 frames, and gets an empty name.
        if (offset >= block.directionCount * block.stepCount) return {};
        // Frame 11 is offset 3 in FALL: 3 / 2 picks direction 1, and 1 + 3 % 2 gives step 2, so
        // "FALL_1_2".
        return std::string(block.name) + "_" + std::to_string(block.directions[offset / block.stepCount]) + "_" +
               std::to_string(block.firstStep + offset % block.stepCount);
    }
    return {};
}

const ZBLData::CelebrationPath& ZBLData::GetCelebrationPath(int draw)
{
    return *vCelebrateTab[static_cast<size_t>(std::clamp(draw, 0, CelebrationPathCount - 1))];
}
