#pragma once

#include "model/PlayingPosition.h"

#include <cstdint>

// A position retraining of one of the user's players, counted down day by day.
class PlayerRetrainingTimer {
public:
    int16_t pID = 0;
    int16_t countdown = 0;
    PlayingPosition newPos = PlayingPosition::GK;

    static constexpr const char* JsonTypeName = "PlayerRetrainingTimer";

    template <class V>
    void Visit(V& v)
    {
        v("pID", pID);
        v("countdown", countdown);
        v("newPos", newPos);
    }

    bool operator==(const PlayerRetrainingTimer&) const = default;
};
