#pragma once

#include <cstdint>

// How far a team pushes its lines up in possession.
enum class Mentality : int32_t {
    Cautious = 0,
    Balanced = 1,
    Attacking = 2,
};
