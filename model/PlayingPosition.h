#pragma once

#include <cstdint>

// A player's natural position. FB, WM and WF are the wide positions.
enum class PlayingPosition : int32_t {
    GK = 0,
    CB = 1,
    FB = 2,
    CDM = 3,
    CM = 4,
    WM = 5,
    CAM = 6,
    WF = 7,
    CF = 8,
    None = 9,
};
