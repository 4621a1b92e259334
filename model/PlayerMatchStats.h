#pragma once

#include <cstdint>

// A player's statistics in his current or last match. Times are match seconds; -1 means he did
// not come on (start) or did not go off (end).
struct PlayerMatchStats {
    uint16_t _shots = 0;
    uint16_t _assists = 0;
    uint16_t _successfulPasses = 0;
    uint16_t _failedPasses = 0;
    bool _tookPenalty = false;
    uint8_t _goals = 0;
    uint8_t _yellowCards = 0;
    uint8_t _redCards = 0;
    int16_t _startTime = -1;
    int16_t _endTime = -1;
    uint16_t _fouls = 0;

    bool operator==(const PlayerMatchStats&) const = default;
};
