#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One highlight clip: the start state of 22 players and the ball, then one delta record a clip
// frame, played forward by applying the records.
class Replay {
public:
    static constexpr int PlayerCount = 22;
    static constexpr size_t HeaderBytes = 242;
    static constexpr size_t DeltaBytes = 96;
    static constexpr int MaxPlayerFrame = 239;
    static constexpr int MaxBallFrame = 10;

    struct TReplayObj {
        int16_t iPX = 0;
        int16_t iPY = 0;
        int16_t iPZ = 0;
        int16_t iAnimFrame = 0;
        int16_t iDir = 0;
        bool operator==(const TReplayObj&) const = default;
    };

    struct TReplayFrame {
        std::array<TReplayObj, PlayerCount> tPlayers{};
        TReplayObj tBall;
        // Gathered since they were last taken.
        uint16_t iFlags = 0;
    };

    struct TReplayObjDelta {
        int8_t iPX = 0;
        int8_t iPY = 0;
        int8_t iPZ = 0;
        uint8_t iAnimFrame = 0;
    };

    struct TReplayFrameDelta {
        std::array<TReplayObjDelta, PlayerCount> tPlayers{};
        TReplayObjDelta tBall;
        uint16_t iBallDir = 0;
        uint16_t iFlags = 0;
    };

    // The packed clip of that path ("ZBL/HDB/" + name); none, logged, when it is missing or
    // malformed.
    static std::optional<Replay> Load(const std::string& name);
    // The clip these bytes hold; none, with the reason in `error`, when they are malformed.
    static std::optional<Replay> FromBytes(const std::vector<uint8_t>& bytes, std::string& error);

    void SetCurrent(int frame);
    // Applies record iCurentFrame; the caller then increments iCurentFrame.
    void Progress();
    void ProgressTo(float pos);
    // The record after the state drawn at `progress`.
    const TReplayFrameDelta& GetNextDelta(float progress) const;

    TReplayFrame init;
    TReplayFrame current;
    std::vector<TReplayFrameDelta> frames;
    int32_t iFrameCount = 0;
    int32_t iKeyPlayerID = -1;
    int32_t iSecondaryPlayerID = -1;
    int32_t iCurentFrame = 0;

private:
    void Apply(const TReplayFrameDelta& d);
};
