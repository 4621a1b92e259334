#pragma once

#include "host/core/AtomicText.h"

#include <atomic>

// The load and save screen's class-level state, which the load, the restart and the cloud write:
// the screen (screens/services/LoadSaveGamePanel) derives from it, so both read the same fields.
class LoadSaveGamePanelStatics {
public:
    // Set by the restart: the screen's next fill starts a new career at once, without its warning.
    static inline bool forceRestart = false;
    // While not empty, the screen's title in place of the animated loading text. Written by the
    // cloud's worker thread as well as the main thread.
    static inline host::AtomicText overrideTitleMsg;
    // Set when a cloud load was refused: the screen gives its buttons back.
    static inline std::atomic<bool> cloudLoadFailed = false;
};
