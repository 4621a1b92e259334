/*
 * Checks the generated highlight clips and sprite pages as data, without drawing them. The first
 * test searches the clip database with the masks the screens use, the second loads the clips
 * listed under each outcome and follows their event flags record by record. The last compares the
 * opaque pixels of sprite frames with those of their mirror partners. The fixture loads the
 * database anew for each test.
 */
#include "host/core/Files.h"
#include "host/sdl/Texture.h"
#include "match/HighlightsDB.h"
#include "match/Replay.h"
#include "match/ZBLData.h"
#include "screens/highlights/TSpritePage.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The art and clips the build generated into the packed folder, read as the game reads them.
namespace {

class HighlightArtTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        db = HighlightsDB::Load();
    }
    HighlightsDB db;
};

TEST_F(HighlightArtTest, EveryRequestOfTheViewerAndTheTestScreenFindsAClip)
{
    // The numbers are bit masks handed straight to Search; 37, for example, is 32 + 4 + 1, and 255
    // has all eight low bits set.
    struct Masks {
        const char* shot;
        int action, buildUp, quality;
    };
    // By shot type: ShortShot, LongShot, Cross, Corner, Freekick, Penalty, Rebound.
    const Masks masks[] = {{"short", 37, 141, 11}, {"long", 2, 141, 255}, {"cross", 37, 2, 255}, {"corner", 37, 16, 255},
                           {"free kick", 55, 32, 255}, {"penalty", 8, 64, 255}, {"rebound", 37, 255, 4}};
    // Three outcomes by seven shot types make 21 searches, and a single matching clip is not
    // enough for any of them.
    for (int outcome : {HighlightsDB::Goal, HighlightsDB::Save, HighlightsDB::Miss})
        for (const Masks& m : masks) {
            EXPECT_GE(db.Search(outcome, m.action, m.buildUp, m.quality).size(), 2u) << outcome << " " << m.shot;
            if (outcome == HighlightsDB::Save) {
                EXPECT_FALSE(db.Search(outcome, m.action, m.buildUp, 16).empty()) << "a save out for a corner, " << m.shot;
            }
        }
    for (int outcome : {HighlightsDB::Save, HighlightsDB::Miss}) EXPECT_FALSE(db.Search(outcome, 8, 64, 1).empty()) << "shoot-out";
    // These are positions in masks: short, long, cross and rebound. Reordering that table would
    // silently change which shots are checked here.
    for (int k : {0, 1, 2, 6})
        EXPECT_FALSE(db.Search(HighlightsDB::OffsideGoal, masks[k].action, masks[k].buildUp, masks[k].quality).empty()) << masks[k].shot;
    EXPECT_GE(db.Search(HighlightsDB::PenAwarded, 255, 255, 255).size(), 2u);
    EXPECT_GE(db.Search(HighlightsDB::ShotBlocked, 255, 255, 255).size(), 2u);
    std::vector<HighlightsDB::THDBEntry> scrappy = db.Search(HighlightsDB::Save, 5, 255, 14);
    // Works on the list that Search returned, so emptiness is checked only after this second step.
    // The mask 12 is 8 + 4, two of the three bits in the 14 searched for.
    HighlightsDB::MatchAllQuality(scrappy, 12);
    EXPECT_FALSE(scrappy.empty());
    EXPECT_FALSE(db.Search(HighlightsDB::Goal, 1, 255, 255).empty());
}

TEST_F(HighlightArtTest, ClipsRaiseTheirOutcomesFlagsWherePlayHappens)
{
    // Shared by the loops over all outcomes, so a name listed under two different outcomes fails
    // as well as a repeat within one.
    std::set<std::string> names;
    for (int o = 0; o < HighlightsDB::Count; ++o)
        for (const HighlightsDB::THDBEntry& entry : db.outcomes[static_cast<size_t>(o)].entries) {
            ASSERT_EQ(entry.sName.size(), 5u);
            for (char c : entry.sName) EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << entry.sName;
            EXPECT_TRUE(names.insert(entry.sName).second) << entry.sName;
            std::optional<Replay> clip = Replay::Load("ZBL/HDB/" + entry.sName);
            ASSERT_TRUE(clip) << entry.sName;
            EXPECT_GE(clip->iFrameCount, 150);
            EXPECT_LE(clip->iFrameCount, 450);
            // The last record is still.
            const Replay::TReplayFrameDelta& last = clip->frames.back();
            EXPECT_EQ(last.iFlags, 0) << entry.sName;
            // The bitwise or is zero only when all three deltas are zero, so one comparison covers
            // the player's whole movement.
            for (const Replay::TReplayObjDelta& p : last.tPlayers) EXPECT_EQ(p.iPX | p.iPY | p.iPZ, 0) << entry.sName;
            // Minus one means the flag was not seen. A flag raised more than once leaves its last
            // record here.
            int kick = -1, goal = -1, celebration = -1, pass = -1, flag = -1;
            for (int r = 0; r < clip->iFrameCount; ++r) {
                const uint16_t flags = clip->frames[static_cast<size_t>(r)].iFlags;
                if (flags & ZBLData::SFX_BALL) kick = r;
                if (flags & ZBLData::GOAL_ANIM) {
                    goal = r;
                    EXPECT_TRUE(flags & ZBLData::SFX_NET && flags & ZBLData::CROWD_CHEER) << entry.sName;
                    // The ball crosses the goal line with this record.
                    clip->SetCurrent(r);
                    EXPECT_LT(clip->current.tBall.iPZ, 696) << entry.sName;
                    // Positions are stored as deltas, so the ball is looked at on both sides of
                    // record r: short of 696 at r, and at 696 or beyond at r + 1.
                    clip->SetCurrent(r + 1);
                    EXPECT_GE(clip->current.tBall.iPZ, 696) << entry.sName;
                }
                if (flags & ZBLData::CELEBRATION) celebration = r;
                if (flags & ZBLData::INTENTPASS) pass = r;
                if (flags & ZBLData::FLAG_UP) flag = r;
            }
            if (o == HighlightsDB::Goal) {
                EXPECT_GE(kick, 0) << entry.sName;
                EXPECT_GT(goal, kick) << entry.sName;
                // With the goal at record 200, the celebration must fall from 220 to 240. A
                // missing celebration stays at -1 and gives a negative gap, which fails here too.
                EXPECT_GE(celebration - goal, 20) << entry.sName;
                EXPECT_LE(celebration - goal, 40) << entry.sName;
                EXPECT_GE(clip->iKeyPlayerID, 1);
                EXPECT_LE(clip->iKeyPlayerID, 10);
            }
            if (o == HighlightsDB::OffsideGoal) {
                // The pass needs at least 60 records before it, and the flag must go up strictly
                // later. An unseen pass or flag is -1 and fails.
                EXPECT_GE(pass, 60) << entry.sName;
                EXPECT_GT(flag, pass) << entry.sName;
            }
        }
    EXPECT_GE(names.size(), 51u);
}

// The pixels of one element of a page as points about its anchor.
std::set<std::pair<int, int>> Silhouette(const TSpritePage& page, const std::vector<host::Color32>& pixels, int i, bool mirrored)
{
    const SpritePageElement& e = page.pEles[static_cast<size_t>(i)];
    const int width = page.tex->Width(), height = page.tex->Height();
    const int x0 = static_cast<int>(std::lround(e.fU0 * width));
    // V runs up from the bottom of the texture while y0 counts rows down from the top, hence the 1
    // - V: at V 0.75 on a page 1024 high, y0 is 256. Rounding to the nearest pixel keeps a tiny
    // float error from shifting the whole silhouette.
    const int y0 = static_cast<int>(std::lround((1.0f - e.fV0) * height));
    std::set<std::pair<int, int>> points;
    // Here y counts downwards but the pixels are stored bottom row first, so the row index is
    // turned round with height - 1.
    for (int y = 0; y < e.iBRY - e.iTLY; ++y)
        for (int x = 0; x < e.iBRX - e.iTLX; ++x)
            if (pixels[static_cast<size_t>((height - 1 - (y0 + y)) * width + x0 + x)].a != 0) {
                // Pixel ax covers the span from ax to ax + 1, so its mirror image about the anchor
                // is pixel -1 - ax: 0 becomes -1 and 3 becomes -4. A plain sign change would be
                // one pixel out.
                const int ax = e.iTLX + x;
                points.insert({mirrored ? -1 - ax : ax, e.iTLY + y});
            }
    return points;
}

TEST_F(HighlightArtTest, EveryFrameOfEveryBlockHasPixelsAndMirroredPairsMirror)
{
    std::vector<std::string> blocks = {"ZBL/KITS/HAIR", "ZBL/KITS/HAIRLONG", "ZBL/KITS/SKIN"};
    for (const std::string& kit : ZBLData::sKitNames) blocks.push_back(kit);
    for (const std::string& name : blocks) {
        const TSpritePage page = TSpritePage::Load(name, 0, false);
        ASSERT_TRUE(page.tex) << name;
        // The loop below indexes elements 0 to 239, so a wrong count has to end the test here.
        ASSERT_EQ(page.iElementCount, 240) << name;
        EXPECT_EQ(page.tex->Width(), 1024);
        const std::vector<host::Color32> pixels = page.tex->GetPixels32();
        for (int f = 0; f < 240; ++f) {
            const std::set<std::pair<int, int>> own = Silhouette(page, pixels, f, false);
            EXPECT_FALSE(own.empty()) << name << " " << ZBLData::FrameName(f);
            const std::set<std::pair<int, int>> mirror = Silhouette(page, pixels, ZBLData::iFlipX[static_cast<size_t>(f)], true);
            // Counts the points found in one silhouette but not in the other, in both directions,
            // so missing and surplus pixels weigh the same.
            size_t differ = 0;
            for (const auto& p : own) differ += mirror.count(p) == 0;
            for (const auto& p : mirror) differ += own.count(p) == 0;
            // Allows two in a hundred of the combined points: two silhouettes of 300 points may
            // differ in 12. The division is in integers, so fewer than 50 points in total allow no
            // difference.
            EXPECT_LE(differ, (own.size() + mirror.size()) / 50) << name << " " << ZBLData::FrameName(f);
        }
    }
    const TSpritePage ingame = TSpritePage::Load("ZBL/INGAME", 1440, false);
    EXPECT_EQ(ingame.iElementCount, ZBLData::IGTPAGE_COUNT);
    // The lower edge of each in-game element, in rows from the top of a page 1024 high. It must
    // end by row 70, where the sheet screenshot test pastes its first block of hair.
    for (int i = 0; i < ingame.iElementCount; ++i) EXPECT_LE((1.0f - ingame.pEles[static_cast<size_t>(i)].fV1) * 1024, 70.0f) << i;
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 0);
}

} // namespace
