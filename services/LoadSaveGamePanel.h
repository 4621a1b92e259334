#pragma once

#include "host/core/AtomicText.h"

#include <atomic>

// What the load, the restart and the cloud hand to the load and save screen, which reads it when
// it next comes in (its widgets and handlers live with the screens).
class LoadSaveGamePanel {
public:
    // Set by the restart: the screen's next fill starts a new career at once, without its warning.
    static inline bool forceRestart = false;
    // While not empty, the screen's title in place of the animated loading text. Written by the
    // cloud's worker thread as well as the main thread.
    static inline host::AtomicText overrideTitleMsg;
    // Set when a cloud load was refused: the screen gives its buttons back.
    static inline std::atomic<bool> cloudLoadFailed = false;
};
