#pragma once

#include "model/PlayingPosition.h"

#include <cstdint>

// A position retraining of one of the user's players, counted down day by day.
class PlayerRetrainingTimer {
public:
    int16_t pID = 0;
    int16_t countdown = 0;
    PlayingPosition newPos = PlayingPosition::GK;

    bool operator==(const PlayerRetrainingTimer&) const = default;
};
