#pragma once

#include <csignal>

namespace host {
class RenderBackend;
}

// The screens the app declares and the scenes that hold them, registered once at start-up by the
// game and by the tests that check every declared screen. A new declared screen registers here.
class AppScreens {
public:
    static void Register();
    // Everything the game installs before its first scene: the game's services, every scene and
    // screen, the routes of scene and screen requests, and the start-up's splash and sound player.
    // The game and the tests that play it start the same way.
    static void InstallGame();
    // The game's start as a fresh process makes it, on the data folder as it was left: the layout
    // asked for, the frame hooks, everything InstallGame installs, then the "Startup" scene. A
    // scripted run that closed the game starts it again this way.
    static void StartGame(host::RenderBackend* backend, bool portrait);
    // From a signal handler: the frame loop ends at the next frame.
    static void RequestStop() { s_stopRequested = 1; }
    // What the game does once its loop has ended, however it was ended: a save still running over
    // frames is finished, the preferences are written, and every object and the screens go.
    static void EndGame();

private:
    static inline volatile std::sig_atomic_t s_stopRequested = 0;
};
