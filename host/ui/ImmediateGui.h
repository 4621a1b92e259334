#pragma once

#include "host/core/Rect.h"

#include <string>
#include <vector>

namespace host {

class UiDrawList;

// Controls that code draws and asks about within the same frame, with no objects behind them
// (debug and test screens). Rectangles are screen pixels from the top-left corner, y downward.
// They are drawn over the canvases at the end of the frame they were asked for in.
class ImmediateGui {
public:
    // True in the frame a press that began inside the button is released inside it.
    static bool Button(const Rect& rect, const std::string& label);
    static void Label(const Rect& rect, const std::string& text);

    // Draws what this frame asked for and forgets it; called by the renderer.
    static void Draw(UiDrawList& list, float screenHeight);
    static void EndFrame();
    static int PendingCount() { return static_cast<int>(Items().size()); }

    struct Item {
        Rect rect;
        std::string text;
        bool button;
    };
    // What the last frame drew, until the next frame's end: a scripted run finds buttons by label.
    static const std::vector<Item>& LastFrame() { return Drawn(); }

private:
    static std::vector<Item>& Items();
    static std::vector<Item>& Drawn();
};

} // namespace host
