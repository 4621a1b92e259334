/*
 * Opens a desktop window with an SDL renderer and turns its events into Input calls. Drawing and
 * pointer positions use the reference resolution as their coordinate space, whatever size the
 * window has, and the renderer scales between the two. The constructor may stop early at several
 * points, leaving the renderer null, so later methods check for it or for the window. Screen
 * positions count y upward while SDL counts downward, so mouse and finger positions are flipped on
 * the way in.
 */
#include "host/sdl/SdlWindowBackend.h"

#include "host/core/Input.h"
#include "host/core/Log.h"
#include "host/core/Screen.h"

#include <SDL.h>

#include <cstdlib>
#include <SDL_image.h>

#include <algorithm>

namespace host {

namespace {

// Keys without a case give None, which PollEvents drops; typed characters arrive separately as
// text events. The Android back button acts as Escape.
KeyCode MapKey(SDL_Keycode key)
{
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_o: return KeyCode::O;
    default: return KeyCode::None;
    }
}

} // namespace

SdlWindowBackend::SdlWindowBackend(const char* title)
{
    // Without a display server to name, SDL's tries of each video system only print their own
    // complaints; the caller tells the user once that there is no display.
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        Log::Info("No display for a window: neither DISPLAY nor WAYLAND_DISPLAY is set");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Info(std::string("No display for a window: ") + SDL_GetError());
        return;
    }
    // Set as soon as the subsystem runs, so the destructor shuts it down even when one of the
    // returns below leaves no window.
    m_videoStarted = true;
    // Without a display SDL falls back to drivers that show nothing; then there is no window.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        Log::Info("No display for a window (only the " + driver + " video driver)");
        return;
    }
    const Vector2 reference = Screen::ReferenceResolution();
    // Start at two thirds of the reference size; the window can be resized freely.
    const int w = static_cast<int>(reference.x * 2 / 3);
    const int h = static_cast<int>(reference.y * 2 / 3);
    m_window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) {
        Log::Warning(std::string("Cannot open the window: ") + SDL_GetError());
        return;
    }
    // A portrait start on a landscape monitor would be taller than the screen.
    ResizeOnDisplay(w, h);
    SDL_Renderer* renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer, SDL's software one still lets the window draw.
    if (!renderer) renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Warning(std::string("Cannot draw into the window: ") + SDL_GetError());
        return;
    }
    // Must come before ApplyLogicalSize, which does nothing while the renderer is null.
    SetRenderer(renderer);
    Log::Info(std::string("Window opened through the ") + SDL_GetCurrentVideoDriver() + " video driver");
    // SDL reads this hint when a texture is created, so it has to be set before the first upload.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    ApplyLogicalSize();
    SDL_StartTextInput();
}

// Tears down in reverse order of creation: textures belong to the renderer, and the renderer to
// the window. The base destructor releases textures again and then finds none left.
SdlWindowBackend::~SdlWindowBackend()
{
    ReleaseTextures();
    if (Renderer()) SDL_DestroyRenderer(Renderer());
    SetRenderer(nullptr);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindowBackend::ApplyLogicalSize()
{
    if (!Renderer()) return;
    const Vector2 reference = Screen::ReferenceResolution();
    // The renderer letter-boxes the logical area inside whatever size the window has.
    SDL_RenderSetLogicalSize(Renderer(), static_cast<int>(reference.x), static_cast<int>(reference.y));
}

Vector2 SdlWindowBackend::Size() const { return Screen::ReferenceResolution(); }

// Swaps the window's sides only when its shape disagrees with the new orientation, so a window the
// user already made tall stays as it is for portrait. The logical size is set again in either
// case.
void SdlWindowBackend::OrientationChanged()
{
    if (!m_window) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    if ((Screen::IsPortrait() && w > h) || (!Screen::IsPortrait() && h > w)) ResizeOnDisplay(h, w);
    ApplyLogicalSize();
}

// Shrinks a size to fit while keeping its proportions, and never enlarges it. For 720x1280 within
// 1920x1040 the scale is min(2.67, 0.8125), giving 585x1040. A size or limit of zero or less
// returns the input unchanged, and each shrunk side stays at least 1.
std::pair<int, int> SdlWindowBackend::FitWithin(int w, int h, int maxW, int maxH)
{
    if (w <= 0 || h <= 0 || maxW <= 0 || maxH <= 0 || (w <= maxW && h <= maxH)) return {w, h};
    const double scale = std::min(static_cast<double>(maxW) / w, static_cast<double>(maxH) / h);
    return {std::max(1, static_cast<int>(w * scale)), std::max(1, static_cast<int>(h * scale))};
}

void SdlWindowBackend::ResizeOnDisplay(int w, int h)
{
    SDL_Rect usable{};
    // SDL returns a negative index on failure; the first display is used then.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(m_window));
    // Failed bounds become an empty rectangle, which makes FitWithin leave the size alone.
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) usable = SDL_Rect{};
    const auto [fittedW, fittedH] = FitWithin(w, h, usable.w, usable.h);
    SDL_SetWindowSize(m_window, fittedW, fittedH);
    // A window that had to shrink is centred again on its display; otherwise it keeps its place.
    if (fittedW != w || fittedH != h)
        SDL_SetWindowPosition(m_window, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

// The same finger gives the same id for down, motion and up, which ties its touch phases together.
// Finger 3 on device 1 gives 65536 ^ 3 = 65539.
int SdlWindowBackend::FingerId(const SDL_TouchFingerEvent& finger)
{
    // Ids are unique per device and finger; fold both into the game's int.
    return static_cast<int>(finger.fingerId ^ (finger.touchId << 16));
}

// With a height of 1080, a finger a quarter of the way down (y = 0.25) lands at 810.
Vector2 SdlWindowBackend::FingerPosition(const SDL_TouchFingerEvent& finger) const
{
    // Fingers come in window fractions, y downward.
    return {finger.x * Size().x, (1.0f - finger.y) * Size().y};
}

Vector2 SdlWindowBackend::ToScreen(int x, int y) const
{
    // Mouse events already come in logical units; the screens count y upward.
    return {static_cast<float>(x), Size().y - static_cast<float>(y)};
}

// Empties the whole queue, even after a quit event, so input queued behind it is still delivered
// before false is returned.
bool SdlWindowBackend::PollEvents()
{
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: open = false; break;
        case SDL_MOUSEBUTTONDOWN:
            // The position is stored as well as sent, because wheel events below reuse it as the
            // place to scroll.
            if (e.button.button == SDL_BUTTON_LEFT) Input::InjectPointerDown(m_lastPointer = ToScreen(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) Input::InjectPointerUp(m_lastPointer = ToScreen(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION: Input::InjectPointerMove(m_lastPointer = ToScreen(e.motion.x, e.motion.y)); break;
        case SDL_MOUSEWHEEL:
            Input::InjectScroll(m_lastPointer, {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            break;
        case SDL_KEYDOWN:
            // SDL also sends key-down events while a key is held, and those are passed on too.
            if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) Input::InjectKeyDown(k);
            break;
        case SDL_KEYUP:
            if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) Input::InjectKeyUp(k);
            break;
        case SDL_TEXTINPUT: Input::InjectText(e.text.text); break;
        case SDL_FINGERDOWN: Input::InjectTouch(FingerId(e.tfinger), TouchPhase::Began, FingerPosition(e.tfinger)); break;
        case SDL_FINGERMOTION: Input::InjectTouch(FingerId(e.tfinger), TouchPhase::Moved, FingerPosition(e.tfinger)); break;
        case SDL_FINGERUP: Input::InjectTouch(FingerId(e.tfinger), TouchPhase::Ended, FingerPosition(e.tfinger)); break;
        default: break;
        }
    }
    return open;
}

bool SdlWindowBackend::SavePng(const std::string& path)
{
    if (!Renderer()) return false;
    // The output size is in real pixels, which on a high-DPI display can exceed the window size.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(Renderer(), &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    // The PNG is written only if the pixels could be read; the surface is freed either way.
    bool ok = SDL_RenderReadPixels(Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    SDL_FreeSurface(shot);
    if (!ok) Log::Error("Cannot write " + path);
    return ok;
}

} // namespace host
