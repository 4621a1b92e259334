#pragma once

#include <cstdint>

// How fast a watched match runs; the user's choice is kept in the user record's matchSpeed.
enum class MatchSpeed : int32_t {
    Slow = 0,
    Normal = 1,
    Fast = 2,
    Ultra = 3,
};
