#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

// The scene a SceneID loads. The hub, unemployment, match-day and post-match scenes have a portrait
// twin whose name ends in " Port"; the others are one scene for both layouts. PostLogin names no
// scene: empty.
const std::string& SceneName(SceneID scene, bool landscape = true);
// Whether a scene's name is that scene, in either layout.
bool IsScene(std::string_view sceneName, SceneID scene);
// The scene that starts a career anew; no step of the game loads it through the loading scene.
inline const std::string RestartSceneName = "Restart";
