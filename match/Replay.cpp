/*
 * Loads a highlight clip and plays it back. A clip is a starting pose for the players and the
 * ball, followed by records of changes; FromBytes reads and checks it, and Load adds file access
 * and logging. Playback keeps its state in current and iCurentFrame: ProgressTo moves both
 * forward, SetCurrent rebuilds them for a chosen frame, and GetNextDelta looks ahead without
 * changing them.
 */
#include "match/Replay.h"

#include "host/core/FileError.h"
#include "host/core/Files.h"
#include "host/core/Log.h"
#include "match/ZBLData.h"

#include <algorithm>
#include <cmath>

namespace {

// Reads little-endian values in file order without bounds checks, so the length must be proved
// beforehand, as FromBytes does. It refers to the bytes without copying them, so they must outlive
// it.
class ClipReader {
public:
    explicit ClipReader(const std::vector<uint8_t>& bytes) : m_bytes(bytes) {}

    uint8_t U8() { return m_bytes[m_at++]; }
    uint16_t U16()
    {
        const uint16_t low = U8();
        return static_cast<uint16_t>(low | (U8() << 8));
    }
    int32_t I32()
    {
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(U8()) << (8 * i);
        return static_cast<int32_t>(bits);
    }
    Replay::TReplayObj Obj()
    {
        Replay::TReplayObj obj;
        for (int16_t* field : {&obj.iPX, &obj.iPY, &obj.iPZ, &obj.iAnimFrame, &obj.iDir}) *field = static_cast<int16_t>(U16());
        return obj;
    }
    Replay::TReplayObjDelta Step()
    {
        Replay::TReplayObjDelta d;
        // Positions are signed changes of -128 to 127; the frame is an unsigned byte that stands
        // for itself.
        d.iPX = static_cast<int8_t>(U8());
        d.iPY = static_cast<int8_t>(U8());
        d.iPZ = static_cast<int8_t>(U8());
        d.iAnimFrame = U8();
        return d;
    }

private:
    const std::vector<uint8_t>& m_bytes;
    size_t m_at = 0;
};

// -1 stands for no player.
bool ValidPlayer(int32_t index) { return index >= -1 && index < Replay::PlayerCount; }

// What is wrong with a read clip, empty when nothing is.
std::string Fault(const Replay& clip)
{
    if (!ValidPlayer(clip.iKeyPlayerID)) return "key player " + std::to_string(clip.iKeyPlayerID) + " is not -1 to 21";
    if (!ValidPlayer(clip.iSecondaryPlayerID))
        return "second player " + std::to_string(clip.iSecondaryPlayerID) + " is not -1 to 21";
    for (const Replay::TReplayObj& player : clip.init.tPlayers)
        if (player.iAnimFrame < 0 || player.iAnimFrame > Replay::MaxPlayerFrame)
            return "start frame " + std::to_string(player.iAnimFrame) + " is not 0 to 239";
    if (clip.init.tBall.iAnimFrame < 0 || clip.init.tBall.iAnimFrame > Replay::MaxBallFrame)
        return "start ball spin " + std::to_string(clip.init.tBall.iAnimFrame) + " is not 0 to 10";
    for (size_t r = 0; r < clip.frames.size(); ++r) {
        const Replay::TReplayFrameDelta& d = clip.frames[r];
        const std::string at = " in record " + std::to_string(r);
        for (const Replay::TReplayObjDelta& player : d.tPlayers)
            if (player.iAnimFrame > Replay::MaxPlayerFrame) return "frame " + std::to_string(player.iAnimFrame) + at + " is not 0 to 239";
        if (d.tBall.iAnimFrame > Replay::MaxBallFrame) return "ball spin " + std::to_string(d.tBall.iAnimFrame) + at + " is not 0 to 10";
        // The celebration follows the key player.
        if ((d.iFlags & ZBLData::CELEBRATION) != 0 && clip.iKeyPlayerID < 0) return "a celebration" + at + " without a key player";
    }
    return {};
}

} // namespace

std::optional<Replay> Replay::Load(const std::string& name)
{
    std::string error;
    try {
        // A clip that fails its checks falls through to the same log line as a file error, with
        // the reason in error.
        if (std::optional<Replay> clip = FromBytes(host::Files::ReadPacked(name + ".bin"), error)) return clip;
    } catch (const host::FileError& failure) {
        error = failure.what();
    }
    host::Log::Error("The highlight clip " + name + " cannot be shown: " + error);
    return std::nullopt;
}

std::optional<Replay> Replay::FromBytes(const std::vector<uint8_t>& bytes, std::string& error)
{
    if (bytes.size() < HeaderBytes + DeltaBytes) {
        error = std::to_string(bytes.size()) + " bytes are too short for a clip of one record";
        return std::nullopt;
    }
    ClipReader reader(bytes);
    Replay clip;
    const int32_t count = reader.I32();
    // Testing for less than 1 first keeps a negative count from the unsigned cast. The body must
    // be exactly count records long, with no bytes left over.
    if (count < 1 || static_cast<size_t>(count) != (bytes.size() - HeaderBytes) / DeltaBytes ||
        (bytes.size() - HeaderBytes) % DeltaBytes != 0) {
        error = "a count of " + std::to_string(count) + " records does not match its " + std::to_string(bytes.size()) + " bytes";
        return std::nullopt;
    }
    clip.iKeyPlayerID = reader.I32();
    clip.iSecondaryPlayerID = reader.I32();
    for (TReplayObj& player : clip.init.tPlayers) player = reader.Obj();
    clip.init.tBall = reader.Obj();
    clip.frames.resize(static_cast<size_t>(count));
    for (TReplayFrameDelta& d : clip.frames) {
        for (TReplayObjDelta& player : d.tPlayers) player = reader.Step();
        d.tBall = reader.Step();
        d.iBallDir = reader.U16();
        d.iFlags = reader.U16();
    }
    error = Fault(clip);
    if (!error.empty()) return std::nullopt;
    clip.iFrameCount = count;
    clip.iCurentFrame = 0;
    clip.SetCurrent(0);
    return clip;
}

// Only the positions are added: the frame is replaced, a player's direction is left as it was, and
// the ball takes a new one from the record.
void Replay::Apply(const TReplayFrameDelta& d)
{
    const auto step = [](TReplayObj& obj, const TReplayObjDelta& delta) {
        // Wraps at 16 bits, as the stored values do.
        obj.iPX = static_cast<int16_t>(static_cast<uint16_t>(obj.iPX) + static_cast<uint16_t>(delta.iPX));
        obj.iPY = static_cast<int16_t>(static_cast<uint16_t>(obj.iPY) + static_cast<uint16_t>(delta.iPY));
        obj.iPZ = static_cast<int16_t>(static_cast<uint16_t>(obj.iPZ) + static_cast<uint16_t>(delta.iPZ));
        obj.iAnimFrame = delta.iAnimFrame;
    };
    for (int i = 0; i < PlayerCount; ++i) step(current.tPlayers[static_cast<size_t>(i)], d.tPlayers[static_cast<size_t>(i)]);
    step(current.tBall, d.tBall);
    current.tBall.iDir = static_cast<int16_t>(d.iBallDir);
}

// Works from the start pose again, so it can also go back, at a cost that grows with frame. The
// argument counts applied records, so frames.size() is the pose after the last one.
void Replay::SetCurrent(int frame)
{
    frame = std::clamp(frame, 0, static_cast<int>(frames.size()));
    current.tPlayers = init.tPlayers;
    current.tBall = init.tBall;
    for (int r = 0; r < frame; ++r) Apply(frames[static_cast<size_t>(r)]);
    iCurentFrame = frame;
}

// Applies the record at iCurentFrame but leaves moving the counter to ProgressTo.
void Replay::Progress()
{
    // Past the last record there is nothing left to apply.
    if (iCurentFrame < 0 || iCurentFrame >= static_cast<int>(frames.size())) return;
    const TReplayFrameDelta& d = frames[static_cast<size_t>(iCurentFrame)];
    Apply(d);
    // Flags are collected, not replaced, so that one from a record passed during a longer jump is
    // not lost.
    current.iFlags = static_cast<uint16_t>(current.iFlags | d.iFlags);
}

// Only goes forward. From 0, a pos of 2.5 applies records 0, 1 and 2 and stops at 3.
void Replay::ProgressTo(float pos)
{
    while (static_cast<float>(iCurentFrame) < pos && iCurentFrame < iFrameCount) {
        Progress();
        ++iCurentFrame;
    }
}

// A progress of 2.5 gives record 3, -1 or less gives record 0, and at the end the last record is
// repeated. An empty clip gets a shared blank record, so the reference stays valid.
const Replay::TReplayFrameDelta& Replay::GetNextDelta(float progress) const
{
    static const TReplayFrameDelta none;
    if (frames.empty()) return none;
    const int last = static_cast<int>(frames.size()) - 1;
    const int next = static_cast<int>(std::floor(std::clamp(progress, -1.0f, static_cast<float>(last)))) + 1;
    return frames[static_cast<size_t>(std::min(next, last))];
}
