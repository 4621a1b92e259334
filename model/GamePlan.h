#pragma once

#include <cstdint>

// The computer's bend on a side's chosen tactics while a match runs; Normal leaves them as chosen.
enum class GamePlan : int32_t {
    VeryDefensive = 0,
    Cautious = 1,
    Normal = 2,
    Attacking = 3,
    AllOutAttack = 4,
};
