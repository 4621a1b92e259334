#pragma once

namespace host {

// The frame clock, written by App at the start of every frame and read by the game.
class Time {
public:
    static inline float deltaTime = 0.0f;          // seconds of the current frame, scaled
    static inline float unscaledDeltaTime = 0.0f;  // seconds of the current frame, unscaled
    static inline float time = 0.0f;               // scaled seconds since the first frame
    static inline float unscaledTime = 0.0f;
    static inline double timeAsDouble = 0.0;       // the same, without float drift
    static inline double unscaledTimeAsDouble = 0.0;
    static inline float timeScale = 1.0f;
    static inline int frameCount = 0;              // frames started so far (the first frame is 1)
    static inline int targetFrameRate = 60;        // frames per second the real clock aims at; <= 0 runs flat out

    static void Reset();
};

} // namespace host
