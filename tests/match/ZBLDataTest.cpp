/*
 * Pins the frame numbering, the mirror tables and the file names that ZBLData hands out. Frame
 * enumerators index the flip tables directly, so numbers, names and tables have to change
 * together. Out-of-range input is covered too: an empty frame name, or a default file.
 */
#include "match/ZBLData.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(ZBLData, FramesAreNumberedBlockByBlockWithTheirNames)
{
    struct Case {
        int frame;
        const char* name;
    };
    // Blocks differ in size: G_DIVEL fills 24 to 31 and ends at 4_3, while FALL fills 8 to 23 and
    // its second number starts at 1.
    const Case cases[] = {
        {ZBLData::DIVEHEAD_0_0, "DIVEHEAD_0_0"}, {8, "FALL_0_1"},  {23, "FALL_7_2"},     {24, "G_DIVEL_0_0"},
        {31, "G_DIVEL_4_3"},                     {32, "G_DIVER_0_0"}, {104, "G_STAND_0_0"}, {135, "JUMPHEAD_7_2"},
        {ZBLData::RUN_1_3, "RUN_1_3"},           {200, "SLIDE_0_0"}, {231, "THROW_7_1"},   {239, "SHIELD_7_0"},
    };
    for (const Case& c : cases) EXPECT_EQ(ZBLData::FrameName(c.frame), c.name) << c.frame;
    // The set drops duplicates, so a size of 240 means no two frames share a name.
    std::set<std::string> names;
    for (int f = 0; f < ZBLData::iPlayerFrameCount; ++f) names.insert(ZBLData::FrameName(f));
    EXPECT_EQ(names.size(), 240u);
    EXPECT_FALSE(names.count(""));
    EXPECT_EQ(ZBLData::FrameName(240), "");
    EXPECT_EQ(ZBLData::FrameName(-1), "");
}

TEST(ZBLData, FlipsTurnTheDirectionSwapDivesAcrossAndUndoThemselves)
{
    // In these pairs FlipX turns direction d into (8 - d) modulo 8, so 1 becomes 7, and FlipY into
    // (4 - d) modulo 8, so 1 becomes 3.
    EXPECT_EQ(ZBLData::iFlipX[ZBLData::RUN_1_3], ZBLData::RUN_7_3);
    EXPECT_EQ(ZBLData::iFlipY[ZBLData::RUN_1_3], ZBLData::RUN_3_3);
    EXPECT_EQ(ZBLData::iFlipX[ZBLData::G_DIVEL_4_2], ZBLData::G_DIVER_4_2);
    EXPECT_EQ(ZBLData::iFlipX[ZBLData::G_DIVER_0_1], ZBLData::G_DIVEL_0_1);
    EXPECT_EQ(ZBLData::iFlipY[ZBLData::RUN_0_5], ZBLData::RUN_4_5);
    EXPECT_EQ(ZBLData::iFlipY[ZBLData::G_DIVEL_0_1], ZBLData::G_DIVEL_4_1);
    EXPECT_EQ(ZBLData::iFlipX[ZBLData::FALL_2_2], ZBLData::FALL_6_2);
    EXPECT_EQ(ZBLData::iFlipY[ZBLData::STAND_4_0], ZBLData::STAND_0_0);
    // Coming back after two flips also rules out two frames sharing one mirror.
    for (int f = 0; f < ZBLData::iPlayerFrameCount; ++f) {
        EXPECT_EQ(ZBLData::iFlipX[static_cast<size_t>(ZBLData::iFlipX[static_cast<size_t>(f)])], f) << f;
        EXPECT_EQ(ZBLData::iFlipY[static_cast<size_t>(ZBLData::iFlipY[static_cast<size_t>(f)])], f) << f;
    }
}

TEST(ZBLData, FileNamesByKitAndPitchWithAPlainFallback)
{
    EXPECT_EQ(ZBLData::KitFilename(ZBLData::ZBLKIT_HOOPS), "ZBL/KITS/HOOPS");
    EXPECT_EQ(ZBLData::KitFilename(ZBLData::ZBLKIT_DIAG), "ZBL/KITS/DIAG");
    EXPECT_EQ(ZBLData::KitFilename(8), "ZBL/KITS/PLAIN");
    EXPECT_EQ(ZBLData::PitchFilename(static_cast<int>(ZBLData::EPitch::Lines)), "ZBL/HORIZ");
    EXPECT_EQ(ZBLData::PitchFilename(-1), "ZBL/SQUARES");
}

} // namespace
