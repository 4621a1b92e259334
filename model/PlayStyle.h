#pragma once

#include <cstdint>

// A team's playing style. There is no value 0: a stored 0 means "not set" and is repaired on read.
enum class PlayStyle : int32_t {
    Possession = 1,
    Direct = 2,
    LongBall = 3,
    Counter = 4,
    max = 5,
};
