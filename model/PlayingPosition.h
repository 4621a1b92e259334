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

// The value's own name ("CB"); empty for None or a value outside the list.
inline const char* PlayingPositionName(PlayingPosition position)
{
    static constexpr const char* kNames[] = {"GK", "CB", "FB", "CDM", "CM", "WM", "CAM", "WF", "CF"};
    const int i = static_cast<int>(position);
    return i >= 0 && i < 9 ? kNames[i] : "";
}
