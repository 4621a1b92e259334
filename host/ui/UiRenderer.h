#pragma once

#include "host/core/Color.h"
#include "host/core/Rect.h"

namespace host {

class RenderBackend;

// Draws every root canvas in order (lowest sorting order first), each tree parent before
// children, so later objects cover earlier ones, the order hit testing follows in reverse.
class UiRenderer {
public:
    // One whole frame: clear, draw, present. Returns the number of draw calls of the frame.
    static int RenderFrame(RenderBackend& backend, Color clear = Color(0.08f, 0.09f, 0.11f, 1));
    // Of the last frame: the calls sent to the backend (only those over the changed area where
    // the backend keeps its last frame) and that area, in pixels with y downward.
    static int LastSentCalls();
    static Rect LastDrawnArea();
};

} // namespace host
