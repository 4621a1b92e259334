/*
 * Drives the frame loop and keeps its state in file-level variables, so the process has one loop
 * and one clock. A step first advances the time values, then runs loads, input, updates, tasks,
 * destruction and rendering in a fixed order. The run methods repeat that step under different
 * stop conditions. What the setters store is picked up by the next step.
 */
#include "host/core/App.h"

#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/core/TaskRunner.h"
#include "host/core/Time.h"

#include <chrono>
#include <thread>

namespace host {

namespace {
using SteadyClock = std::chrono::steady_clock;

App::Clock s_clock = App::Clock::Simulated;
float s_fixedDelta = 0.0f;
std::function<void()> s_inputHook;
std::function<void()> s_renderHook;
bool s_quit = false;
bool s_clockStarted = false;
SteadyClock::time_point s_lastFrame;
SteadyClock::time_point s_frameStart = SteadyClock::now();

// A stalled frame (a debugger, a long load) must not turn into one huge step.
constexpr double kMaximumDelta = 1.0 / 3.0;

double TargetFrameSeconds()
{
    // Zero stands for no target rate: the real clock then does not wait, and the simulated one
    // falls back to its own default.
    return Time::targetFrameRate > 0 ? 1.0 / Time::targetFrameRate : 0.0;
}
} // namespace

void App::SetClock(Clock clock)
{
    s_clock = clock;
    // Makes the next real frame start its timing afresh, so time spent under another clock is not
    // counted as one long delta.
    s_clockStarted = false;
}

App::Clock App::GetClock() { return s_clock; }
void App::SetFixedDeltaTime(float seconds) { s_fixedDelta = seconds; }
void App::SetInputHook(std::function<void()> hook) { s_inputHook = std::move(hook); }
void App::SetRenderHook(std::function<void()> hook) { s_renderHook = std::move(hook); }

void App::AdvanceClock()
{
    double delta = 0.0;
    if (s_clock == Clock::Simulated) {
        // The fixed delta wins, then the target rate, then 1/60 s. A target rate of 50 with no
        // fixed delta gives 0.02 s.
        delta = s_fixedDelta > 0.0f ? s_fixedDelta : TargetFrameSeconds();
        if (delta <= 0.0) delta = 1.0 / 60.0;
    } else {
        const double target = TargetFrameSeconds();
        if (!s_clockStarted) {
            // Places the previous frame one target interval in the past, so the first real frame
            // is due at once and still gets a normal delta.
            s_lastFrame = SteadyClock::now() - std::chrono::duration_cast<SteadyClock::duration>(
                                                   std::chrono::duration<double>(target));
            s_clockStarted = true;
        }
        auto now = SteadyClock::now();
        const auto due = s_lastFrame + std::chrono::duration_cast<SteadyClock::duration>(
                                           std::chrono::duration<double>(target));
        if (now < due) {
            std::this_thread::sleep_until(due);
            // Read again because a sleep can end late; the delta must cover the time that really
            // passed.
            now = SteadyClock::now();
        }
        delta = std::chrono::duration<double>(now - s_lastFrame).count();
        s_lastFrame = now;
        // The cut comes after s_lastFrame has moved on, so the excess is dropped, not caught up
        // later: a 2 s stall counts as 1/3 s.
        if (delta > kMaximumDelta) delta = kMaximumDelta;
    }
    Time::frameCount += 1;
    Time::unscaledDeltaTime = static_cast<float>(delta);
    // The totals grow as doubles and the floats are derived from them, so float rounding does not
    // add up over a long run.
    Time::unscaledTimeAsDouble += delta;
    Time::unscaledTime = static_cast<float>(Time::unscaledTimeAsDouble);
    const double scaled = delta * Time::timeScale;
    Time::deltaTime = static_cast<float>(scaled);
    Time::timeAsDouble += scaled;
    Time::time = static_cast<float>(Time::timeAsDouble);
}

namespace {
// A failing hook is logged; the loop goes on.
void RunHook(const std::function<void()>& hook, const char* what)
{
    if (!hook) return;
    try {
        hook();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " failed: " + e.what());
    }
}
} // namespace

void App::Step()
{
    AdvanceClock();
    // Taken after AdvanceClock, which may sleep, so the wait does not count as used time.
    s_frameStart = SteadyClock::now();
    SceneManager::ProcessPendingLoads();
    RunHook(s_inputHook, "Input");
    GameObject::UpdateAll();
    GameObject::TickAllTasks(static_cast<int>(TaskRunner::Pass::Update));
    // Runs before rendering so that objects destroyed during the update are gone by then; the
    // second pass takes those destroyed while rendering or by the end-of-frame tasks.
    GameObject::ProcessPendingDestroys();
    RunHook(s_renderHook, "Rendering");
    GameObject::TickAllTasks(static_cast<int>(TaskRunner::Pass::EndOfFrame));
    GameObject::ProcessPendingDestroys();
    GameObject::FreeDestroyed();
}

double App::FrameSecondsUsed() { return std::chrono::duration<double>(SteadyClock::now() - s_frameStart).count(); }

void App::RunFrames(int frames)
{
    for (int i = 0; i < frames && !s_quit; ++i) Step();
}

bool App::RunUntil(const std::function<bool()>& pred, int maxFrames)
{
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Step();
    }
    // Tests once more, since the last step may have made the condition true; with maxFrames 0 this
    // is the only test.
    return pred();
}

void App::Run()
{
    while (!s_quit) Step();
}

void App::Quit() { s_quit = true; }
bool App::IsQuitting() { return s_quit; }

void App::Reset()
{
    s_clock = Clock::Simulated;
    s_fixedDelta = 0.0f;
    s_inputHook = nullptr;
    s_renderHook = nullptr;
    // A quit request stays set until here; without this, Run and RunFrames would return without a
    // step.
    s_quit = false;
    s_clockStarted = false;
    Time::Reset();
}

} // namespace host
