#pragma once

#include <cstdint>

// The targets of the loading scene. PostLogin names no scene: the loading scene then waits for a
// running advance and loads nothing.
enum class SceneID : int32_t {
    Startup = 0,
    UserCreation = 1,
    Loading = 2,
    Hub = 3,
    Unemployment = 4,
    MatchDay = 5,
    PostMatch = 6,
    Stadium = 7,
    PostLogin = 8,
};
