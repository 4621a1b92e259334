#pragma once

#include <cstdint>

// How high a team presses without the ball.
enum class DefensiveTactic : int32_t {
    DropOff = 0,
    Balanced = 1,
    HighPressing = 2,
};
