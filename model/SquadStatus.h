#pragma once

#include <cstdint>

// A player's place in his squad; None until the squad rules have assessed him.
enum class SquadStatus : int32_t {
    None = 0,
    FirstString = 1,
    Reserves = 2,
    Prospects = 3,
    Surplus = 4,
};
