#pragma once

#include "host/sdl/SdlRenderBackend.h"

struct SDL_Window;

namespace host {

// The game's window: resizable, the screens letter-boxed to the reference aspect of the current
// orientation, presented in step with the display (vsync). Its events go to Input, with the
// mouse standing in for the one touch and Escape for the back key.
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

private:
    void ApplyLogicalSize();
    Vector2 ToScreen(int x, int y) const;

    SDL_Window* m_window = nullptr;
    bool m_videoStarted = false;
    Vector2 m_lastPointer;
};

} // namespace host
