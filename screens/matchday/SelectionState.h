#pragma once

#include <cstdint>

// Where a player's marker sits on the team selection and changes screens.
enum class SelectionState : int32_t {
    StartingEleven = 0,
    Substitute = 1,
    Unpicked = 2,
};
