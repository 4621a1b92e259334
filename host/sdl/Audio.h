#pragma once

namespace host {

// The sound device. Without one (headless, CI) the game stays silent and every audio source
// still keeps time, so what the game asks of sound (is it still playing?) answers the same.
class Audio {
public:
    static constexpr int SampleRate = 44100;

    // Opens the device; false (and silent) when there is none.
    static bool Open();
    static void Close();
    static bool IsSilent() { return !s_open; }

    // The global pause; sources that ignore it keep playing.
    static void SetPaused(bool paused) { s_paused = paused; }
    static bool IsPaused() { return s_paused; }

private:
    static inline bool s_open = false;
    static inline bool s_paused = false;
};

} // namespace host
