#pragma once

namespace host {
class GameObject;
class Text;
} // namespace host

// The start-up scene's splash: the game's name and badge over a plain backdrop, and the text
// line where the data store writes how far the load has got.
class StartupSplash {
public:
    // Builds the splash under a new canvas; returns the progress text.
    static host::Text* Build();
};
