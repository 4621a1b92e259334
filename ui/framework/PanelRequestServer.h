#pragma once

#include "model/ScreenRequests.h"

namespace ui {

// Serves the game logic's screen requests through the current scene's panel manager. Requests
// that are no panel's (scene changes, orientation, the calendar strip) and every request made
// while no scene has a manager go to the server it was installed over, or are recorded.
class PanelRequestServer : public ScreenRequestServer {
public:
    // Installs the one server over the current one (again: the fallback is kept).
    static void Install();
    static void Uninstall();

    void Serve(const ScreenRequestVariant& request) override;
    bool CalendarStripActive() override;
    bool NotifiedSavePending() override;

private:
    void PassOn(const ScreenRequestVariant& request);

    ScreenRequestServer* m_fallback = nullptr;
};

} // namespace ui
