#pragma once

namespace host {

class RenderBackend;

// Wires the screens into the frame loop: at the start of a frame the window's events and the
// injected input are read and turned into touch events; at its end the canvases are fitted to
// the screen, laid out, and drawn through the backend (none: laid out only).
class UiSystem {
public:
    // `backend` may be null (headless); it must outlive the frames that use it.
    static void Install(RenderBackend* backend);
    static void Uninstall();
    static RenderBackend* Backend();

    static void InputStep();
    static void RenderStep();

    // At the end of each frame that has time to spare, the default font's glyphs are loaded
    // ahead, bold ones up to `largestBoldSize` (the game turns it on; tests that count or time a
    // frame's text work keep it off). Reset turns it off.
    static void WarmTextAhead(int largestBoldSize);

    // Input, touch state and the text cache back to their start (tests); no text warmed ahead.
    static void Reset();
    // Draw calls of the last frame drawn.
    static int LastDrawCalls();
};

} // namespace host
