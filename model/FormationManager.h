#pragma once

#include "model/PitchCoord.h"
#include "model/PlayerRole.h"
#include "model/PlayingPosition.h"

// The formations' static tables over the pitch grid: what a point of the grid stands for.
class FormationManager {
public:
    // Columns 4 to 16 are the middle of the pitch; the rest are the flanks.
    static bool IsCentral(PitchCoord coord) { return coord.x >= 4 && coord.x <= 16; }

    // The outfield position a point stands for; never GK (the keeper's point reads as CB).
    static PlayingPosition GetPosForPitchCoord(PitchCoord coord);
    // The line a point belongs to; row 0 is the keeper's.
    static PlayerRole GetRoleForPitchCoord(PitchCoord coord);
};
