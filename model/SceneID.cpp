/*
 * Maps scene ids to their landscape and portrait names through one table, and tests a name against
 * either layout.
 */
#include "model/SceneID.h"

#include <array>

namespace {

struct SceneNames {
    std::string landscape;
    std::string portrait;
};

// Indexed by SceneID.
const std::array<SceneNames, 9> kScenes = {{
    {"Startup", "Startup"},
    {"User Creation", "User Creation"},
    {"Loading", "Loading"},
    {"Game Hub", "Game Hub Port"},
    {"Unemployment", "Unemployment Port"},
    {"Match Day", "Match Day Port"},
    {"Post Match", "Post Match Port"},
    {"Stadium", "Stadium"},
    {"", ""},
}};

const SceneNames* Find(SceneID scene)
{
    // A negative id becomes a huge unsigned index, so one comparison rejects both ends.
    const auto index = static_cast<size_t>(scene);
    return index < kScenes.size() ? &kScenes[index] : nullptr;
}

} // namespace

const std::string& SceneName(SceneID scene, bool landscape)
{
    static const std::string none;
    const SceneNames* names = Find(scene);
    if (!names) return none;
    return landscape ? names->landscape : names->portrait;
}

bool IsScene(std::string_view sceneName, SceneID scene)
{
    const SceneNames* names = Find(scene);
    // A scene without a name matches nothing, not even an empty sceneName, which would otherwise
    // compare equal.
    return names && !names->landscape.empty() && (sceneName == names->landscape || sceneName == names->portrait);
}
