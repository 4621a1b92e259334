#pragma once

#include <functional>

namespace host {

// The frame loop. One frame: scene loads asked for in the last frame, the input hook, Start and
// Update of every active component, the tasks, deferred destruction, the render hook, the tasks
// waiting for the end of the frame, then memory of destroyed objects is freed.
class App {
public:
    // Real: frames follow the wall clock, paced to Time::targetFrameRate. Simulated: every frame
    // lasts the fixed delta and frames run back to back (tests, headless runners).
    enum class Clock { Real, Simulated };

    static void SetClock(Clock clock);
    static Clock GetClock();
    // The delta of a simulated frame; 0 means 1 / Time::targetFrameRate.
    static void SetFixedDeltaTime(float seconds);

    static void SetInputHook(std::function<void()> hook);
    static void SetRenderHook(std::function<void()> hook);

    static void Step();
    // Real seconds since this frame's work began (after any wait for its turn): long loops use it
    // to stop short of a frame's share when the frame is already full.
    static double FrameSecondsUsed();
    static void RunFrames(int frames);
    // Steps until pred holds (tested before every frame) or maxFrames have run; returns pred's answer.
    static bool RunUntil(const std::function<bool()>& pred, int maxFrames);
    // Steps until Quit is called.
    static void Run();
    static void Quit();
    static bool IsQuitting();

    // Back to the start state: simulated clock, no hooks, Time reset.
    static void Reset();

private:
    static void AdvanceClock();
};

} // namespace host
