#pragma once

#include "ui/framework/ScreenLayout.h"

#include <vector>

namespace ui {

// Every declared screen layout of the game, registered at start-up by the code that builds it,
// so that one test can check them all.
class DeclaredScreens {
public:
    // Registering the same layout again keeps one entry.
    static void Register(const ScreenLayout& layout);
    static const std::vector<const ScreenLayout*>& All();
    static void HardReset();

private:
    static inline std::vector<const ScreenLayout*> s_layouts;
};

} // namespace ui
