#include "app/AppScreens.h"
#include "app/StandInTargets.h"
#include "host/core/App.h"
#include "host/core/CommandLine.h"
#include "host/core/Files.h"
#include "host/core/Input.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/core/Screen.h"
#include "host/core/Time.h"
#include "host/sdl/Audio.h"
#include "host/sdl/Font.h"
#include "host/sdl/RenderBackend.h"
#include "host/sdl/Resources.h"
#include "host/sdl/SdlRenderBackend.h"
#include "host/sdl/SdlWindowBackend.h"
#include "host/sdl/TextTextureCache.h"
#include "host/ui/ProceduralArt.h"
#include "host/ui/Text.h"
#include "host/ui/UiSystem.h"
#include "model/DataManager.h"
#include "model/PrefKeys.h"
#include "model/SceneID.h"
#include "simulation/GameController.h"
#include "simulation/NewCareer.h"

#include <filesystem>
#include <memory>

#include <csignal>
#include <cstdio>

namespace {

volatile std::sig_atomic_t s_stopRequested = 0;

void RequestStop(int) { s_stopRequested = 1; }

// A window by default; an image in memory for --screenshot; nothing at all with --headless or
// when no display is there.
std::unique_ptr<host::RenderBackend> MakeBackend(const host::CommandLine& options)
{
    const host::Vector2 reference = host::Screen::ReferenceResolution();
    if (!options.screenshot.empty()) {
        return std::make_unique<host::SoftwareRenderBackend>(static_cast<int>(reference.x),
                                                             static_cast<int>(reference.y));
    }
    if (!options.headless) {
        auto window = std::make_unique<host::SdlWindowBackend>("Trevallo");
        if (window->IsOpen()) return window;
        host::Log::Warning("no display: running headless; --frames N or --script FILE ends it");
    }
    return std::make_unique<host::NullRenderBackend>(reference);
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
    // A player sees warnings and errors; --verbose shows the rest.
    host::Log::SetMinimumLevel(options.verbose ? host::Log::Level::Debug : host::Log::Level::Warning);

    host::Log::Info("trevallo starting");
    host::Files::SetDataFolder(host::Files::ResolveDataFolder(options.dataDir));
    host::Log::Info("Data folder: " + host::Files::DataFolder());

    if (options.newCareer) {
        if (NewCareer::CareerSaved()) {
            std::fprintf(stderr, "trevallo: --new-career refused: a career is already saved in %s; nothing was changed\n",
                         host::Files::DataFolder().c_str());
            return 2;
        }
        StandInTargets::newCareerAtStart = true;
        StandInTargets::newCareerClub = options.newCareerClub;
    }
    if (options.portrait) {
        // Kept as the layout button keeps it: the data store takes the layout from it.
        PrefKeys::Orientation.Set(1);
        host::Screen::SetOrientation(host::ScreenOrientation::Portrait);
        DataManager::Landscape = false;
    }
    std::unique_ptr<host::RenderBackend> backend = MakeBackend(options);
    host::Log::Info(backend->DrawsAnything() ? "Drawing the screens" : "Running headless");

    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    host::UiSystem::Install(backend.get());
    if (backend->DrawsAnything() && options.screenshot.empty()) host::Audio::Open();
    host::App::SetInputHook([] {
        if (s_stopRequested) host::App::Quit();
        host::UiSystem::InputStep();
    });

    host::SceneManager::sceneLoaded.Subscribe(
        [](const host::Scene& scene) { host::Log::Info("Scene loaded: " + scene.name); });
    AppScreens::InstallGame();
    host::SceneManager::LoadScene(SceneName(SceneID::Startup));

    host::App::SetClock(host::App::Clock::Real);
    host::Time::targetFrameRate = 60;
    if (!options.screenshot.empty()) {
        // The screenshot is of the N-th frame (the first when no count is given), drawn as fast
        // as it can be. Its frames keep to their counts: what they hold must not depend on the
        // machine's speed.
        host::App::SetClock(host::App::Clock::Simulated);
        host::App::RunFrames(options.frames > 0 ? options.frames : 1);
    } else {
        GameController::FrameBudgetSeconds = GameController::WindowFrameBudgetSeconds;
        if (options.frames >= 0) host::App::RunFrames(options.frames);
        else host::App::Run();
    }
    int status = 0;
    if (!options.screenshot.empty()) {
        const std::filesystem::path folder = std::filesystem::path(options.screenshot).parent_path();
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
        if (backend->SavePng(options.screenshot)) host::Log::Info("Screenshot written to " + options.screenshot);
        else status = 1;
    }

    if (DataManager::Instance && DataManager::Instance->loadGaveUp) status = 1;
    if (!StandInTargets::newCareerRefusal.empty()) {
        std::fprintf(stderr, "trevallo: --new-career refused: %s; nothing was changed\n",
                     StandInTargets::newCareerRefusal.c_str());
        status = 2;
    }
    host::Log::Info("trevallo stopped after " + std::to_string(host::Time::frameCount) + " frames");
    AppScreens::EndGame();
    host::TextTextureCache::Clear();
    host::ProceduralArt::Clear();
    host::Resources::UnloadAll();
    host::Font::CloseAll();
    host::Audio::Close();
    return status;
}
