#include "app/AppScreens.h"
#include "app/GameServices.h"
#include "app/ScriptedRun.h"
#include "app/StandInScenes.h"
#include "host/core/App.h"
#include "host/core/Files.h"
#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/core/Prefs.h"
#include "host/core/Random.h"
#include "host/core/SceneManager.h"
#include "host/core/Screen.h"
#include "host/sdl/RenderBackend.h"
#include "host/sdl/SdlRenderBackend.h"
#include "host/ui/UiRenderer.h"
#include "host/ui/UiSystem.h"
#include "messages/Mail.h"
#include "messages/MailManager.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/SceneID.h"
#include "simulation/GameController.h"
#include "simulation/NewCareer.h"
#include "ui/framework/ChangeScene.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/PanelRequestServer.h"
#include "ui/hub/CalendarDisplay.h"
#include "ui/hub/HomeScreen_Panel.h"
#include "ui/hub/PlaceholderPanel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kGameDays = 60;

struct FrameFigures {
    std::vector<double> frameMs;
    double slowestMs = 0;
    host::Date slowestDay;
    // The main thread's own time, without its waits for the disk: the frame on one core.
    double slowestCpuMs = 0;
    host::Date slowestCpuDay;
    // The slowest frame in which a save over frames ran, on the main thread's own time.
    double slowestSaveCpuMs = 0;
    // What the renderer sent: calls and the share of the screen redrawn, summed over the frames.
    double sentCalls = 0;
    double redrawnShare = 0;
};

double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

bool StartCareer(const std::string& folder, bool landscape, host::RenderBackend* backend)
{
    host::GameObject::DestroyAll();
    host::SceneManager::Reset();
    host::Files::DeleteFolder(folder);
    host::Files::CreateFolder(folder);
    host::Files::SetDataFolder(folder);
    host::Prefs::Reset();
    host::App::Reset();
    host::App::SetClock(host::App::Clock::Simulated);
    host::App::SetFixedDeltaTime(kFrameSeconds);
    // After the reset, which drops the frame hooks: else nothing is laid out or drawn.
    host::UiSystem::Reset();
    host::UiSystem::Install(backend);
    host::Random::InitState(1);
    // The frames as the game's window paces them.
    GameController::FrameBudgetSeconds = GameController::WindowFrameBudgetSeconds;
    host::Screen::SetOrientation(landscape ? host::ScreenOrientation::LandscapeLeft : host::ScreenOrientation::Portrait);
    DataManager::Landscape = landscape;
    StandInScenes::Register();
    GameServices::Install();
    AppScreens::Register();
    ChangeScene::ServeSceneRequests();
    ui::PanelRequestServer::Install();
    host::SceneManager::LoadScene(SceneName(SceneID::Startup));
    host::App::RunUntil([] { return GameController::Instance || IsScene(host::SceneManager::GetActiveScene().name, SceneID::UserCreation); },
                        6000);
    if (!GameController::Instance && !NewCareer::Start(0, "Bench", "Manager").empty()) return false;
    return host::App::RunUntil([] { return IsScene(host::SceneManager::GetActiveScene().name, SceneID::Hub) && PanelManager::Instance.Get(); },
                               6000);
}

HomeScreen_Panel* Home()
{
    PanelManager* manager = PanelManager::Instance.Get();
    return manager ? dynamic_cast<HomeScreen_Panel*>(manager->GetPanelByName("Home Screen")) : nullptr;
}

// Set while the frames go through a scripted run that only waits: its frame, log prefix and log
// watch are all a script adds to a frame.
ScriptedRun* s_waitingScript = nullptr;

void TimedFrame(FrameFigures& figures)
{
    const host::Date day = DateManager::gameDate;
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuMs();
    const bool saving = DataManager::Instance && DataManager::Instance->SaveOverFramesRunning();
    if (s_waitingScript) s_waitingScript->Frame();
    else host::App::Step();
    const double cpuMs = ThreadCpuMs() - cpuStart;
    if (saving) figures.slowestSaveCpuMs = std::max(figures.slowestSaveCpuMs, cpuMs);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    figures.frameMs.push_back(ms);
    const host::Rect redrawn = host::UiRenderer::LastDrawnArea();
    const host::Vector2 screen = host::UiSystem::Backend() ? host::UiSystem::Backend()->Size() : host::Vector2{1, 1};
    figures.sentCalls += host::UiRenderer::LastSentCalls();
    figures.redrawnShare += redrawn.width * redrawn.height / (screen.x * screen.y);
    if (ms > figures.slowestMs) {
        figures.slowestMs = ms;
        figures.slowestDay = day;
    }
    if (cpuMs > figures.slowestCpuMs) {
        figures.slowestCpuMs = cpuMs;
        figures.slowestCpuDay = day;
    }
}

// The user presses the advance button whenever the hub is idle: a waiting mail is answered in the
// inbox, a match day is played at once as its screens would end it, any other day rolls the strip.
bool AdvanceThroughStrip(FrameFigures& figures)
{
    const host::Date end = DateManager::gameDate.AddDays(kGameDays);
    for (int frame = 0; frame < 200000 && DateManager::gameDate < end; ++frame) {
        GameController* controller = GameController::Instance;
        HomeScreen_Panel* home = Home();
        if (home && controller && !controller->IsAdvancing() && !CalendarDisplay::_isActive && home->IsActive()) {
            // The days' frames are measured: the mail is settled as the inbox stand-in settles it.
            if (!MailManager::AnswerWaitingWithDefault().empty()) MailManager::ReadMail();
            if (controller->IsMatchDay()) {
                Fixture* fixture = controller->GetTodaysFixture();
                if (fixture) controller->QuickSimFixture(*fixture, false);
                controller->_matchDay = false;
            }
            // Days stopped on a match day's morning: the press would run the day's matches and go
            // on to the match screens, so the day's matches run alone and stop at the match above.
            if (controller->MatchDayAhead()) controller->Advance();
            else home->AdvancePressed();
        }
        TimedFrame(figures);
    }
    return DateManager::gameDate >= end;
}

void Report(benchmark::State& state, FrameFigures& figures)
{
    std::vector<double> sorted = figures.frameMs;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double ms : sorted) sum += ms;
    state.counters["frames"] = static_cast<double>(sorted.size());
    state.counters["mean_ms"] = sorted.empty() ? 0 : sum / static_cast<double>(sorted.size());
    state.counters["p99_ms"] = sorted.empty() ? 0 : sorted[sorted.size() * 99 / 100];
    state.counters["slowest_ms"] = figures.slowestMs;
    state.counters["slowest_cpu_ms"] = figures.slowestCpuMs;
    state.counters["slowest_save_cpu_ms"] = figures.slowestSaveCpuMs;
    const double frames = sorted.empty() ? 1.0 : static_cast<double>(sorted.size());
    state.counters["sent_calls_mean"] = figures.sentCalls / frames;
    state.counters["redrawn_share_mean"] = figures.redrawnShare / frames;
    state.SetLabel("slowest on " + figures.slowestDay.ToString() + ", on one core on " + figures.slowestCpuDay.ToString());
}

std::string BenchFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/trv-hub-bench";
}

void EndRun(const std::string& folder)
{
    GameController::FrameBudgetSeconds = 0.0;
    host::GameObject::DestroyAll();
    host::SceneManager::Reset();
    host::UiSystem::Uninstall();
    host::App::Reset();
    host::Files::DeleteFolder(folder);
}

void RunHubFrames(benchmark::State& state, bool landscape, bool drawn, bool scripted = false)
{
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    const std::string folder = BenchFolder();
    host::Screen::SetOrientation(landscape ? host::ScreenOrientation::LandscapeLeft : host::ScreenOrientation::Portrait);
    const host::Vector2 reference = host::Screen::ReferenceResolution();
    host::SoftwareRenderBackend software(static_cast<int>(reference.x), static_cast<int>(reference.y));
    host::NullRenderBackend none;
    FrameFigures figures;
    int drawCalls = 0;
    for (auto _ : state) {
        if (!StartCareer(folder, landscape, drawn ? static_cast<host::RenderBackend*>(&software) : &none)) {
            state.SkipWithError("no career in the hub");
            break;
        }
        figures = FrameFigures{};
        std::unique_ptr<ScriptedRun> script;
        if (scripted) script = std::make_unique<ScriptedRun>(std::vector<Script::Step>{}, ScriptedRun::Game{}, &software);
        s_waitingScript = script.get();
        const bool passed = AdvanceThroughStrip(figures);
        s_waitingScript = nullptr;
        if (!passed) {
            state.SkipWithError("the days did not pass");
            break;
        }
        drawCalls = host::UiSystem::LastDrawCalls();
    }
    Report(state, figures);
    // Shows that the drawn runs draw (the calls of a whole redraw): the headless ones count none.
    state.counters["draw_calls"] = drawCalls;
    state.counters["frame_budget_ms"] = GameController::WindowFrameBudgetSeconds * 1e3;
    EndRun(folder);
}

// Whole redraws of the hub at rest through the software renderer at the reference size: what
// the first frame, a turn of the screen or a redraw of most of it costs in drawing alone.
void RunHubRedraws(benchmark::State& state, bool landscape)
{
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    const std::string folder = BenchFolder();
    host::Screen::SetOrientation(landscape ? host::ScreenOrientation::LandscapeLeft : host::ScreenOrientation::Portrait);
    const host::Vector2 reference = host::Screen::ReferenceResolution();
    host::SoftwareRenderBackend software(static_cast<int>(reference.x), static_cast<int>(reference.y));
    if (!StartCareer(folder, landscape, &software)) {
        state.SkipWithError("no career in the hub");
        EndRun(folder);
        return;
    }
    for (int i = 0; i < 120; ++i) host::App::Step();  // the panels come to rest
    // The kept image serves only a frame over the same clear colour: two that round to the same
    // bytes make every frame a whole redraw of the same picture.
    const host::Color clears[2] = {host::Color(0.08f, 0.09f, 0.11f, 1), host::Color(0.0801f, 0.09f, 0.11f, 1)};
    int frame = 0;
    for (auto _ : state) host::UiRenderer::RenderFrame(software, clears[frame++ % 2]);
    state.counters["draw_calls"] = host::UiRenderer::LastSentCalls();
    EndRun(folder);
}

// 60 game days of the seed world's career from 7 June, through the end of June and the opening of
// the summer window, each through the strip, one frame at a time on the 60 fps clock. Each starts
// the game afresh: run one per process (--benchmark_filter), as a second start-up in the same
// process does not yet come up cleanly.
void BM_HubFramesLandscape(benchmark::State& state) { RunHubFrames(state, true, true); }
void BM_HubFramesPortrait(benchmark::State& state) { RunHubFrames(state, false, true); }
void BM_HubFramesLandscapeHeadless(benchmark::State& state) { RunHubFrames(state, true, false); }
void BM_HubFramesPortraitHeadless(benchmark::State& state) { RunHubFrames(state, false, false); }

BENCHMARK(BM_HubFramesLandscape)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HubFramesPortrait)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HubFramesLandscapeHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HubFramesPortraitHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same frames played by a scripted run that only waits: to compare with the first.
void BM_HubFramesLandscapeScripted(benchmark::State& state) { RunHubFrames(state, true, true, true); }
BENCHMARK(BM_HubFramesLandscapeScripted)->Iterations(1)->Unit(benchmark::kMillisecond);

// One per process, as above, and a fixed count of frames, so each starts the game once.
void BM_HubRedrawLandscape(benchmark::State& state) { RunHubRedraws(state, true); }
void BM_HubRedrawPortrait(benchmark::State& state) { RunHubRedraws(state, false); }

BENCHMARK(BM_HubRedrawLandscape)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HubRedrawPortrait)->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace
