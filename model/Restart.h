#pragma once

#include "host/core/Component.h"

// The object of the scene "Restart": starts a new career and goes back to "Startup".
class Restart : public host::Component {
public:
    // Set by the restart question: false for the hard restart, true for the paid soft restart.
    static inline bool preserveRep = false;

    void RestartGame(bool backUpRep);
    // Destroys every object tagged "DestroyOnRestart" at once.
    static void DestroyAll();

protected:
    void Start() override { RestartGame(preserveRep); }
};
