#pragma once

namespace host {
class Text;
} // namespace host

namespace ui {
struct ScreenLayout;
}

// The start-up scene's splash: the game's name and badge over a plain backdrop, and the text
// line where the data store writes how far the load has got.
class StartupSplash {
public:
    static const ui::ScreenLayout& Layout();
    // Adds the splash to the declared screens.
    static void Register();
    // Builds the splash under a new canvas; returns the progress text.
    static host::Text* Build();
};
