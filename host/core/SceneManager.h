#pragma once

#include "host/core/AsyncOperation.h"
#include "host/core/Event.h"
#include "host/core/Scene.h"

#include <functional>
#include <memory>
#include <string>

namespace host {

// Scenes are functions that build their objects, registered under the scene's name; the order of
// registration gives the build index (the first registered scene is index 0).
// A load replaces every object of the current scene except those kept with DontDestroyOnLoad.
// Loads take effect at the start of the next frame, so the code asking for one finishes its frame.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);

    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    // Returns nullptr for an unknown scene.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    static Scene GetActiveScene();

    static inline Event<const Scene&> sceneLoaded;

    // App: performs the loads that are due.
    static void ProcessPendingLoads();
    // Forgets every scene, pending load and handler.
    static void Reset();

private:
    static void Activate(int buildIndex);
};

} // namespace host
