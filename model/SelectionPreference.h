#pragma once

#include <cstdint>

// What automatic team selection favours besides ability (SquadController::SelectionPreference).
enum class SelectionPreference : int32_t {
    Default = 0,
    RestPlayers = 1,
    RaiseSharpness = 2,
};
