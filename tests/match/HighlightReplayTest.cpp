/*
 * Builds highlight clips byte by byte and checks how Replay reads, plays and rejects them.
 * ClipBytes holds a clip in editable form and Bytes() turns it into the stored layout, which Read
 * passes to Replay::FromBytes. The playback tests compare stepping forward with rebuilding from
 * the start state and check the results against sums worked out by hand. The fault tests spoil one
 * thing in a good clip and expect an error, and the last one loads a clip from a packed folder.
 */
#include "host/core/Files.h"
#include "match/Replay.h"
#include "match/ZBLData.h"
#include "support/HostFixture.h"
#include "support/TestOutput.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using Obj = Replay::TReplayObj;

// A clip as stored: the header and the start state, then the records. Every record moves each
// object by steps that depend on the record's and the object's index, so that records applied
// out of order or twice show.
struct ClipBytes {
    int32_t key = 3;
    // -1 stands for no second player and is accepted; -2 is refused by the tests below.
    int32_t second = -1;
    // There are 22 players and then the ball, at index 22.
    std::vector<Obj> start = std::vector<Obj>(23, Obj{10, 0, -20, ZBLData::RUN_0_0, 5});
    // A record takes 22 * 4 + 4 + 2 + 2 = 96 bytes. In each group of four the first three bytes
    // are signed steps added to the position, and the fourth is a frame that replaces the old one.
    struct Record {
        uint8_t players[22][4];
        uint8_t ball[4];
        uint16_t ballDir;
        uint16_t flags;
    };
    std::vector<Record> records;

    explicit ClipBytes(int count)
    {
        start[22].iAnimFrame = 0;  // the ball's spin frame
        for (int r = 0; r < count; ++r) {
            Record rec{};
            for (int i = 0; i < 22; ++i) {
                rec.players[i][0] = static_cast<uint8_t>(r + i);
                rec.players[i][1] = static_cast<uint8_t>(r % 3);
                // The negative step is stored in two's complement: record 0 gives 255, read as -1.
                rec.players[i][2] = static_cast<uint8_t>(-(r + 1));
                rec.players[i][3] = static_cast<uint8_t>(ZBLData::RUN_0_0 + r % 8);
            }
            rec.ball[0] = 7;
            // The remainder keeps the ball's spin frame within 0 to 10; 11 is refused on reading.
            rec.ball[3] = static_cast<uint8_t>(r % 11);
            rec.ballDir = static_cast<uint16_t>(100 * r);
            rec.flags = static_cast<uint16_t>(r == 0 ? ZBLData::SFX_BALL : r == 1 ? ZBLData::CROWD_OOH : 0);
            records.push_back(rec);
        }
    }

    std::vector<uint8_t> Bytes() const
    {
        std::vector<uint8_t> out;
        // Values are written low byte first whatever the host's byte order. The header takes 12
        // bytes and the start state 23 * 10 = 230, so the records begin at byte 242.
        const auto put = [&out](uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
        };
        put(static_cast<uint32_t>(records.size()), 4);
        put(static_cast<uint32_t>(key), 4);
        put(static_cast<uint32_t>(second), 4);
        for (const Obj& o : start)
            for (int16_t v : {o.iPX, o.iPY, o.iPZ, o.iAnimFrame, o.iDir}) put(static_cast<uint16_t>(v), 2);
        for (const Record& r : records) {
            for (const auto& p : r.players) out.insert(out.end(), p, p + 4);
            out.insert(out.end(), r.ball, r.ball + 4);
            put(r.ballDir, 2);
            put(r.flags, 2);
        }
        return out;
    }
};

Replay Read(const ClipBytes& clip)
{
    std::string error;
    std::optional<Replay> replay = Replay::FromBytes(clip.Bytes(), error);
    // A function that returns a value cannot use ASSERT, so a refused clip is reported here and
    // the test goes on with an empty Replay.
    EXPECT_TRUE(replay.has_value()) << error;
    return replay.value_or(Replay{});
}

// The flags are left out on purpose: stepping gathers them while SetCurrent does not touch them,
// so the two ways may differ there.
void ExpectSameState(const Replay::TReplayFrame& a, const Replay::TReplayFrame& b, const std::string& what)
{
    for (size_t i = 0; i < a.tPlayers.size(); ++i) EXPECT_EQ(a.tPlayers[i], b.tPlayers[i]) << what << " player " << i;
    EXPECT_EQ(a.tBall, b.tBall) << what << " ball";
}

TEST(HighlightReplay, ProgressingRecordByRecordEqualsRebuildingFromTheStart)
{
    Replay stepped = Read(ClipBytes(12));
    EXPECT_EQ(stepped.iFrameCount, 12);
    EXPECT_EQ(stepped.iCurentFrame, 0);
    EXPECT_EQ(stepped.iKeyPlayerID, 3);
    ExpectSameState(stepped.current, stepped.init, "loaded");

    Replay rebuilt = stepped;
    for (int k = 1; k <= 12; ++k) {
        // Progress applies the record at iCurentFrame but does not move the index, so the caller
        // has to advance it. SetCurrent(k) starts over from init and applies the first k records.
        stepped.Progress();
        ++stepped.iCurentFrame;
        rebuilt.SetCurrent(k);
        EXPECT_EQ(rebuilt.iCurentFrame, k);
        ExpectSameState(stepped.current, rebuilt.current, "record " + std::to_string(k));
    }
    // Record 2 moved player 5 by 2 + 5 across and replaced his frame; the ball turned.
    rebuilt.SetCurrent(3);
    EXPECT_EQ(rebuilt.current.tPlayers[5].iPX, 10 + 5 + 6 + 7);
    EXPECT_EQ(rebuilt.current.tPlayers[5].iPZ, -20 - 1 - 2 - 3);
    EXPECT_EQ(rebuilt.current.tPlayers[5].iAnimFrame, ZBLData::RUN_0_2);
    EXPECT_EQ(rebuilt.current.tPlayers[5].iDir, 5);
    // The heading is replaced, not added up: records 0, 1 and 2 carry 0, 100 and 200, and the
    // result is 200, not 300.
    EXPECT_EQ(rebuilt.current.tBall.iDir, 200);
}

TEST(HighlightReplay, FlagsGatherOverAppliedRecordsAndRebuildingLeavesThem)
{
    Replay clip = Read(ClipBytes(6));
    // Position 2.5 lies between two states, so records 0, 1 and 2 are applied and the index ends
    // at 3. The flags of records 0 and 1 are both still set, because they are combined and not
    // overwritten.
    clip.ProgressTo(2.5f);
    EXPECT_EQ(clip.iCurentFrame, 3);
    EXPECT_EQ(clip.current.iFlags, ZBLData::SFX_BALL | ZBLData::CROWD_OOH);
    clip.SetCurrent(0);
    EXPECT_EQ(clip.current.iFlags, ZBLData::SFX_BALL | ZBLData::CROWD_OOH);
    // Past the last record nothing more is read.
    clip.ProgressTo(100.0f);
    EXPECT_EQ(clip.iCurentFrame, 6);
}

TEST(HighlightReplay, NextDeltaIsTheStepAfterTheDrawnStateAndStopsAtTheLast)
{
    Replay clip = Read(ClipBytes(10));
    // Record r moves the ball's heading to 100 r.
    const auto dirAt = [&clip](float p) { return clip.GetNextDelta(p).iBallDir; };
    // The step returned is that of the record after the whole part of the position: 3.5 gives
    // record 4. It is capped at the last record, 9, and a negative position gives record 0.
    EXPECT_EQ(dirAt(0.0f), 100);
    EXPECT_EQ(dirAt(3.5f), 400);
    for (float p : {8.0f, 8.9f, 9.0f, 50.0f}) EXPECT_EQ(dirAt(p), 900) << p;
    EXPECT_EQ(dirAt(-7.0f), 0);
}

TEST(HighlightReplay, PositionStepsWrapAtSixteenBits)
{
    ClipBytes bytes(1);
    bytes.start[0].iPX = -32768;
    bytes.records[0].players[0][0] = static_cast<uint8_t>(-128);
    bytes.start[1].iPZ = 32767;
    bytes.records[0].players[1][2] = 1;
    Replay clip = Read(bytes);
    clip.Progress();
    // -32768 - 128 is -32896, which wraps by 65536 to 32640. The other way, 32767 + 1 becomes
    // -32768.
    EXPECT_EQ(clip.current.tPlayers[0].iPX, 32640);
    EXPECT_EQ(clip.current.tPlayers[1].iPZ, -32768);
}

class HighlightReplayFaults : public HostFixture {};

TEST_F(HighlightReplayFaults, ClipsThatWouldBeReadPastTheirArraysAreRefused)
{
    struct Case {
        const char* what;
        // Only the byte vector is read back. A case that edits the clip therefore has to call
        // Bytes() again, while the others damage the bytes directly: b[0] is the low byte of the
        // record count and b[3] holds its sign bit.
        std::function<void(ClipBytes&, std::vector<uint8_t>&)> spoil;
    };
    const Case cases[] = {
        {"no record", [](ClipBytes& c, std::vector<uint8_t>& b) { c.records.clear(); b = c.Bytes(); }},
        {"cut short", [](ClipBytes&, std::vector<uint8_t>& b) { b.resize(b.size() - 1); }},
        {"header only", [](ClipBytes&, std::vector<uint8_t>& b) { b.resize(100); }},
        {"count past the records", [](ClipBytes&, std::vector<uint8_t>& b) { b[0] = 9; }},
        {"negative count", [](ClipBytes&, std::vector<uint8_t>& b) { b[3] = 0x80; }},
        {"key player 22", [](ClipBytes& c, std::vector<uint8_t>& b) { c.key = 22; b = c.Bytes(); }},
        {"second player -2", [](ClipBytes& c, std::vector<uint8_t>& b) { c.second = -2; b = c.Bytes(); }},
        {"record frame 240", [](ClipBytes& c, std::vector<uint8_t>& b) { c.records[1].players[4][3] = 240; b = c.Bytes(); }},
        {"start frame -1", [](ClipBytes& c, std::vector<uint8_t>& b) { c.start[7].iAnimFrame = -1; b = c.Bytes(); }},
        {"ball spin 11", [](ClipBytes& c, std::vector<uint8_t>& b) { c.records[2].ball[3] = 11; b = c.Bytes(); }},
        {"start ball spin 11", [](ClipBytes& c, std::vector<uint8_t>& b) { c.start[22].iAnimFrame = 11; b = c.Bytes(); }},
        {"celebration without key player", [](ClipBytes& c, std::vector<uint8_t>& b) {
             c.key = -1;
             c.records[2].flags = ZBLData::CELEBRATION;
             b = c.Bytes();
         }},
    };
    for (const Case& c : cases) {
        // Every case begins with a fresh clip of three records, so the faults do not add up.
        ClipBytes clip(3);
        std::vector<uint8_t> bytes = clip.Bytes();
        c.spoil(clip, bytes);
        std::string error;
        EXPECT_FALSE(Replay::FromBytes(bytes, error).has_value()) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    // The same clip untouched, with a celebration on its key player, is fine.
    ClipBytes fine(3);
    fine.records[2].flags = ZBLData::CELEBRATION;
    std::string error;
    EXPECT_TRUE(Replay::FromBytes(fine.Bytes(), error).has_value()) << error;
}

TEST_F(HighlightReplayFaults, AMissingClipIsLoggedAndNotFound)
{
    const std::string folder = TestOutputRoot() + "/highlight-replay-packed";
    // The folder is removed first so that files from an earlier run cannot stand in for the
    // missing clip.
    host::Files::DeleteFolder(folder);
    host::Files::CreateFolder(folder + "/ZBL/HDB");
    host::Files::WriteBytes(folder + "/ZBL/HDB/AAAAA.bin", ClipBytes(4).Bytes());
    host::Files::SetPackedFolder(folder);
    // Clips are named relative to the packed folder and without ".bin". The error count is checked
    // after the good load too, so the single error is known to come from the missing clip.
    EXPECT_TRUE(Replay::Load("ZBL/HDB/AAAAA").has_value());
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 0);
    EXPECT_FALSE(Replay::Load("ZBL/HDB/BBBBB").has_value());
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 1);
}

} // namespace
