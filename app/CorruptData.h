#pragma once

#include "host/core/Component.h"

// The corrupt-data pop-up of the start-up scene: tells the user the saved game could not be read
// and offers a restart. While it exists the data store asks for it (a screen request) instead of
// reloading the seed world by itself.
class CorruptData : public host::Component {
public:
    // The pop-up of the current start-up scene, if it has one.
    static inline CorruptData* Instance = nullptr;
    // The pop-up's screen, shown and hidden with it; none where the scene has no screens.
    host::GameObject* popUp = nullptr;

    void BringIn();
    // The restart button: a new game from the seed world.
    void RestartPressed();
    bool IsShowing() const { return m_showing; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool m_showing = false;
};
