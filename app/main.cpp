#include "host/App.h"
#include "host/CommandLine.h"
#include "host/Files.h"
#include "host/GameObject.h"
#include "host/Log.h"
#include "host/Prefs.h"
#include "host/SceneManager.h"
#include "host/Time.h"
#include "competitions/CompetitionManagerLink.h"
#include "model/DataManager.h"
#include "model/StandInScenes.h"
#include "simulation/SimulationService.h"

#include <csignal>
#include <cstdio>

namespace {

volatile std::sig_atomic_t s_stopRequested = 0;

void RequestStop(int) { s_stopRequested = 1; }

void RegisterScenes()
{
    // "Startup" first: the data store, which takes the game on from there.
    StandInScenes::Register();
}

} // namespace

int main(int argc, char** argv)
{
    const host::CommandLine options = host::CommandLine::Parse(argc, argv);
    if (options.showHelp) {
        std::fputs(host::CommandLine::Usage(), stdout);
        return 0;
    }
    if (!options.error.empty()) {
        std::fprintf(stderr, "trevallo: %s\n%s", options.error.c_str(), host::CommandLine::Usage());
        return 2;
    }
    host::CommandLine::SetCurrent(options);

    host::Log::Info("trevallo starting");
    host::Files::SetDataFolder(host::Files::ResolveDataFolder(options.dataDir));
    host::Log::Info("Data folder: " + host::Files::DataFolder());
    host::Log::Info(options.headless ? "Running headless" : "No window yet: running headless");

    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    host::App::SetInputHook([] {
        if (s_stopRequested) host::App::Quit();
    });

    host::SceneManager::sceneLoaded.Subscribe(
        [](const host::Scene& scene) { host::Log::Info("Scene loaded: " + scene.name); });
    CompetitionManagerLink::Register();
    SimulationService::Install();
    RegisterScenes();
    host::SceneManager::LoadScene("Startup");

    host::App::SetClock(host::App::Clock::Real);
    host::Time::targetFrameRate = 60;
    if (options.frames >= 0) host::App::RunFrames(options.frames);
    else host::App::Run();

    host::Prefs::Save();
    host::Log::Info("trevallo stopped after " + std::to_string(host::Time::frameCount) + " frames");
    host::GameObject::DestroyAll();
    return 0;
}
