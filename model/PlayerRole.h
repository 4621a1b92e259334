#pragma once

#include <cstdint>

// The line a position belongs to.
enum class PlayerRole : int32_t {
    GoalKeeper = 0,
    Defender = 1,
    Midfielder = 2,
    Forward = 3,
    None = 4,
};
