#include "app/AppScreens.h"
#include "app/Script.h"
#include "app/ScriptedRun.h"
#include "app/StandInTargets.h"
#include "app/LeaderboardCard.h"
#include "app/VideoCard.h"
#include "host/core/App.h"
#include "host/core/CommandLine.h"
#include "host/core/FolderCloud.h"
#include "host/core/SocialSharing.h"
#include "host/core/Platform.h"
#include "host/core/Files.h"
#include "host/core/GameServices.h"
#include "host/core/Input.h"
#include "host/core/Localisation.h"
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
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"

#include <filesystem>
#include <memory>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

void RequestStop(int) { AppScreens::RequestStop(); }

// A window by default; an image in memory for --screenshot and a script (unless it asks for a
// window); nothing at all with --headless or when no display is there.
std::unique_ptr<host::RenderBackend> MakeBackend(const host::CommandLine& options)
{
    const host::Vector2 reference = host::Screen::ReferenceResolution();
    const bool scripted = !options.script.empty();
    if (!options.screenshot.empty() || (scripted && !options.window)) {
        return std::make_unique<host::SoftwareRenderBackend>(static_cast<int>(reference.x),
                                                             static_cast<int>(reference.y));
    }
    if (!options.headless) {
        auto window = std::make_unique<host::SdlWindowBackend>("Trevallo");
        if (window->IsOpen()) return window;
        host::Log::Warning("no display: running headless; --frames N or --script FILE ends it");
        if (scripted)
            return std::make_unique<host::SoftwareRenderBackend>(static_cast<int>(reference.x),
                                                                 static_cast<int>(reference.y));
    }
    return std::make_unique<host::NullRenderBackend>(reference);
}

// The frames of a run without a script: paced by the wall clock, or counted for a screenshot.
void RunFrames(const host::CommandLine& options)
{
    host::Time::targetFrameRate = 60;
    if (!options.screenshot.empty()) {
        // The screenshot is of the N-th frame (the first when no count is given), drawn as fast
        // as it can be. Its frames keep to their counts: what they hold must not depend on the
        // machine's speed.
        host::App::SetClock(host::App::Clock::Simulated);
        host::App::RunFrames(options.frames > 0 ? options.frames : 1);
        return;
    }
    host::App::SetClock(host::App::Clock::Real);
    GameController::FrameBudgetSeconds = GameController::WindowFrameBudgetSeconds;
    if (options.frames >= 0) host::App::RunFrames(options.frames);
    else host::App::Run();
}

// The script's steps, read before anything runs; exits 2 on a bad file.
bool ReadScript(const std::string& path, std::vector<Script::Step>& steps)
{
    std::string error;
    steps = Script::Read(path, ScriptedRun::Verbs(), error);
    if (error.empty()) return true;
    std::fprintf(stderr, "trevallo: %s\n", error.c_str());
    return false;
}

// The game played by its script on the simulated clock; the exit status of the run and, in
// `frames`, the frames it played (over every start of the game).
int RunScript(std::vector<Script::Step> steps, host::RenderBackend* backend, const host::CommandLine& options, int& frames)
{
    ScriptedRun run(std::move(steps), ScriptedRun::TheGame(backend, options.portrait), backend, options.frames);
    const int status = ScriptedRun::ExitStatus(run.Run());
    frames = run.Frames();
    return status;
}

// The folder cloud of --cloud-dir or TREVALLO_CLOUD_DIR; none: no cloud.
std::unique_ptr<host::FolderCloud> MakeCloud(const host::CommandLine& options)
{
    std::string folder = options.cloudDir;
    if (folder.empty())
        if (const char* env = std::getenv("TREVALLO_CLOUD_DIR")) folder = env;
    if (folder.empty()) return nullptr;
    host::Log::Info("Cloud folder: " + folder);
    return std::make_unique<host::FolderCloud>(folder, host::Files::DataFolder(), options.cloudLatency);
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
    if (options.listScreens) {
        AppScreens::Register();
        for (const std::string& name : ui::DeclaredScreens::Names()) std::printf("%s\n", name.c_str());
        return 0;
    }
    std::vector<Script::Step> steps;
    if (!options.script.empty() && !ReadScript(options.script, steps)) return 2;
    // A scripted run's every line starts with its frame: before the run, during it (the run's
    // own prefix) and after it.
    int frames = 0;
    const auto framePrefix = [&frames] { return "[F" + std::to_string(frames) + "] "; };
    if (!options.script.empty()) host::Log::SetLinePrefix(framePrefix);
    // A player sees warnings and errors; --verbose shows the rest. A scripted run's own lines
    // (its steps, what it closed on the way, "Script done") are what it is run for.
    const host::Log::Level shown = options.script.empty() ? host::Log::Level::Warning : host::Log::Level::Info;
    host::Log::SetMinimumLevel(options.verbose ? host::Log::Level::Debug : shown);

    host::Log::Info("trevallo starting");
    host::Files::SetDataFolder(host::Files::ResolveDataFolder(options.dataDir));
    host::Log::Info("Data folder: " + host::Files::DataFolder());
    // The game-services account of this data folder, kept outside the save slots.
    host::OfflineGameServices gameServices(host::Files::DataFolder() + "/GameServices.json", options.noGameServices);
    gameServices.leaderboardCard = LeaderboardCard::Show;
    host::GameServices::Install(&gameServices);
    std::unique_ptr<host::FolderCloud> cloud = MakeCloud(options);
    if (cloud) {
        host::CloudService::Install(cloud.get());
        // The folder cloud is reached without a network: the load and save screen's connection
        // check must find it reachable.
        if (auto* device = dynamic_cast<host::OfflinePlatform*>(&host::Platform::Current())) device->SetNetworkReachable(true);
    }

    if (options.newCareer) {
        if (NewCareer::CareerSaved()) {
            std::fprintf(stderr, "trevallo: --new-career refused: a career is already saved in %s; nothing was changed\n",
                         host::Files::DataFolder().c_str());
            return 2;
        }
        StandInTargets::newCareerAtStart = true;
        StandInTargets::newCareerClub = options.newCareerClub;
    }
    // The image or window is made in the layout the game starts in.
    if (options.portrait) host::Screen::SetOrientation(host::ScreenOrientation::Portrait);
    std::unique_ptr<host::RenderBackend> backend = MakeBackend(options);
    host::Log::Info(backend->DrawsAnything() ? "Drawing the screens" : "Running headless");
    // With a cloud folder the device is online: shares are kept in its "shared" folder with the
    // frame, and a rewarded video is a three-second card.
    std::unique_ptr<host::FolderSocialSharing> sharing;
    VideoCardAds videos;
    if (cloud) {
        host::RenderBackend* drawn = backend.get();
        sharing = std::make_unique<host::FolderSocialSharing>(cloud->Folder() + "/shared",
                                                              [drawn](const std::string& path) { return drawn->SavePng(path); });
        host::SocialSharing::Install(sharing.get());
        host::VideoAds::Install(&videos);
    }

    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    int status = 0;
    if (!options.script.empty()) {
        status = RunScript(std::move(steps), backend.get(), options, frames);
        host::Log::SetLinePrefix(framePrefix);
    } else {
        if (backend->DrawsAnything() && options.screenshot.empty()) host::Audio::Open();
        AppScreens::StartGame(backend.get(), options.portrait);
        RunFrames(options);
        frames = host::Time::frameCount;
    }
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
    host::Log::Info("trevallo stopped after " + std::to_string(frames) + " frames");
    AppScreens::EndGame();
    host::GameServices::Install(nullptr);
    host::CloudService::Install(nullptr);
    host::SocialSharing::Install(nullptr);
    host::VideoAds::Install(nullptr);
    cloud.reset();
    host::TextTextureCache::Clear();
    host::ProceduralArt::Clear();
    host::Resources::UnloadAll();
    host::Font::CloseAll();
    host::Audio::Close();
    host::Log::SetLinePrefix({});
    return status;
}
