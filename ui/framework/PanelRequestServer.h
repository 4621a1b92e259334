#pragma once

#include "model/ScreenRequests.h"

namespace ui {

// The hub's calendar strip, in a folder the framework does not include: whether it is up, and
// what takes it down when the world is reset under it.
struct CalendarStrip {
    bool (*isActive)() = nullptr;
    void (*clearActive)() = nullptr;
};

// Serves the game logic's screen requests through the current scene's panel manager. Requests
// that are no panel's (scene changes, orientation, the calendar strip) and every request made
// while no scene has a manager go to the server it was installed over, or are recorded.
class PanelRequestServer : public ScreenRequestServer {
public:
    // Installs the one server over the current one (again: the fallback is kept).
    static void Install();
    static void Uninstall();

    static void SetCalendarStrip(CalendarStrip strip) { s_strip = strip; }

    void Serve(const ScreenRequestVariant& request) override;
    bool CalendarStripActive() override;
    bool RewardPopUpOpen(bool badge) override;
    bool RewardPopUpReady() override;
    bool NotifiedSavePending() override;
    bool HasMessagePopUp() override;
    bool HasRatingPopUp() override;

private:
    void PassOn(const ScreenRequestVariant& request);

    ScreenRequestServer* m_fallback = nullptr;
    static inline CalendarStrip s_strip;
};

} // namespace ui
