#pragma once

#include "ui/framework/ScreenLayout.h"

#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Every declared screen layout of the game, registered at start-up by the code that builds it,
// so that one test can check them all.
class DeclaredScreens {
public:
    // Registering the same layout again keeps one entry.
    static void Register(const ScreenLayout& layout);
    static const std::vector<const ScreenLayout*>& All();

    // A screen the hub opens with one of its buttons, named as the screen's object is named (the
    // name a scripted run opens it by).
    static void RegisterHubButton(const std::string& screen, const std::string& button);
    // A screen opened by `button` of the screen `from` (itself reached from the hub).
    static void RegisterScreenButton(const std::string& screen, const std::string& from, const std::string& button);
    // The button that opens `screen`, or null when the hub has none for it.
    static const std::string* HubButton(std::string_view screen);
    // The screen whose button opens `screen`; null when the hub's own button does.
    static const std::string* OpenedFrom(std::string_view screen);
    // The declared layouts' names and the screens the hub opens, once each, in registration order.
    static std::vector<std::string> Names();
    static void HardReset();

private:
    struct HubButtonEntry {
        std::string screen;
        std::string button;
        std::string from;
    };
    static inline std::vector<const ScreenLayout*> s_layouts;
    static inline std::vector<HubButtonEntry> s_hubButtons;
};

} // namespace ui
