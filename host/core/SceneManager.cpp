/*
 * Registers scenes by name and switches between them through a queue. The load calls only check
 * the scene and queue its index; ProcessPendingLoads later takes the loads in order and has
 * Activate clear the old scene, run the builder and announce the result. A scene's build index is
 * its position in s_scenes, so entries must not be moved or removed while loads are pending.
 */
#include "host/core/SceneManager.h"

#include "host/core/GameObject.h"
#include "host/core/Log.h"

#include <deque>
#include <vector>

namespace host {

namespace {
struct Registered {
    std::string name;
    SceneManager::Builder builder;
};

struct PendingLoad {
    int buildIndex;
    std::shared_ptr<AsyncOperation> operation; // null for a plain load
};

std::vector<Registered> s_scenes;
std::deque<PendingLoad> s_pending;
Scene s_active;

int IndexOf(const std::string& name)
{
    for (size_t i = 0; i < s_scenes.size(); ++i) {
        if (s_scenes[i].name == name) return static_cast<int>(i);
    }
    return -1;
}
} // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder)
{
    const int existing = IndexOf(name);
    // Replacing only the builder keeps the build index, so loads already queued for this scene
    // stay valid and use the new builder.
    if (existing >= 0) s_scenes[static_cast<size_t>(existing)].builder = std::move(builder);
    else s_scenes.push_back({name, std::move(builder)});
}

bool SceneManager::HasScene(const std::string& name) { return IndexOf(name) >= 0; }

void SceneManager::LoadScene(const std::string& name)
{
    const int index = IndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + name + "' cannot be loaded: it is not registered.");
        return;
    }
    s_pending.push_back({index, nullptr});
}

void SceneManager::LoadScene(int buildIndex)
{
    if (buildIndex < 0 || buildIndex >= static_cast<int>(s_scenes.size())) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " cannot be loaded: there is none.");
        return;
    }
    s_pending.push_back({buildIndex, nullptr});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name)
{
    const int index = IndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + name + "' cannot be loaded: it is not registered.");
        return nullptr;
    }
    // Shared between the caller, who can hold back activation and watch the progress, and the
    // queue, which updates it.
    auto operation = std::make_shared<AsyncOperation>();
    s_pending.push_back({index, operation});
    return operation;
}

Scene SceneManager::GetActiveScene() { return s_active; }

void SceneManager::ProcessPendingLoads()
{
    // Loads run in the order asked; one held back by its activation flag holds back the rest.
    // A load asked for while a scene is built waits for the next frame.
    for (size_t due = s_pending.size(); due > 0 && !s_pending.empty(); --due) {
        PendingLoad load = s_pending.front();
        if (load.operation) {
            load.operation->progress = 0.9f;
            // The load stays at the front with its progress at 0.9, and the next call looks at its
            // flag again.
            if (!load.operation->allowSceneActivation) return;
        }
        // Taken off before activation, because a builder may queue loads or call Reset; `load` is
        // a copy, so it outlives the entry.
        s_pending.pop_front();
        Activate(load.buildIndex);
        if (load.operation) {
            load.operation->progress = 1.0f;
            load.operation->isDone = true;
        }
    }
}

void SceneManager::Activate(int buildIndex)
{
    GameObject::DestroySceneObjects();
    GameObject::ProcessPendingDestroys();
    // Copied: a builder may register scenes.
    const Registered scene = s_scenes[static_cast<size_t>(buildIndex)];
    // Set before the builder runs, so a builder that asks for the active scene gets the new one.
    s_active = Scene{scene.name, buildIndex};
    try {
        if (scene.builder) scene.builder();
    } catch (const std::exception& e) {
        // A failed build does not undo the switch: the scene stays active, sceneLoaded still fires
        // and an async load is still marked done.
        Log::Error("Building scene '" + scene.name + "' failed: " + e.what());
    }
    sceneLoaded.Invoke(s_active);
}

void SceneManager::Reset()
{
    s_scenes.clear();
    // Queued loads hold indexes into s_scenes, so they must go together with the scenes.
    s_pending.clear();
    s_active = Scene{};
    sceneLoaded.Clear();
}

} // namespace host
