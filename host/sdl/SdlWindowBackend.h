#pragma once

#include "host/sdl/SdlRenderBackend.h"

#include <utility>

struct SDL_Window;
struct SDL_TouchFingerEvent;

namespace host {

// The game's window: resizable, the screens letter-boxed to the reference aspect of the current
// orientation, presented in step with the display (vsync). Its events go to Input: the mouse as
// the pointer, fingers as touches, Escape as the back key.
class SdlWindowBackend : public SdlRenderBackend {
public:
    explicit SdlWindowBackend(const char* title);
    ~SdlWindowBackend() override;

    // False when no window could be opened (no display): use another backend then.
    bool IsOpen() const { return m_window != nullptr && Renderer() != nullptr; }

    Vector2 Size() const override;
    bool PollEvents() override;
    void OrientationChanged() override;
    bool SavePng(const std::string& path) override;

    // The largest size of the same shape as w x h that fits in maxW x maxH; w x h itself when it
    // fits already (or when there is nothing to fit in).
    static std::pair<int, int> FitWithin(int w, int h, int maxW, int maxH);

private:
    void ApplyLogicalSize();
    // Sets the window's size, shrunk to what the display can show, and centres it when shrunk.
    void ResizeOnDisplay(int w, int h);
    Vector2 ToScreen(int x, int y) const;
    static int FingerId(const SDL_TouchFingerEvent& finger);
    Vector2 FingerPosition(const SDL_TouchFingerEvent& finger) const;

    SDL_Window* m_window = nullptr;
    bool m_videoStarted = false;
    Vector2 m_lastPointer;
};

} // namespace host
