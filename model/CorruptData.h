#pragma once

#include "host/core/Component.h"

// The corrupt-data pop-up of the start-up scene: tells the user the saved game could not be read
// and offers a restart. This is the game-logic half; the screen framework draws it.
class CorruptData : public host::Component {
public:
    void BringIn();
    // The restart button: a new game from the seed world.
    void RestartPressed();
    bool IsShowing() const { return m_showing; }

private:
    bool m_showing = false;
};
