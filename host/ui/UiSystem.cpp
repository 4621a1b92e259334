/*
 * Ties input and drawing to the app's frame loop through two hooks, around one backend pointer
 * shared by the whole file. The input step polls the backend, refits the root canvases and then
 * handles touches; the render step lays out the canvases, draws them and may spend spare time on
 * glyphs. Both first bring the screen size in line with the backend, and both run without one.
 */
#include "host/ui/UiSystem.h"

#include "host/core/App.h"
#include "host/core/Input.h"
#include "host/core/Screen.h"
#include "host/sdl/Font.h"
#include "host/sdl/RenderBackend.h"
#include "host/sdl/TextTextureCache.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventSystem.h"
#include "host/ui/ImmediateGui.h"
#include "host/ui/RectSizeNotice.h"
#include "host/ui/UiRenderer.h"

#include <cmath>

namespace host {

namespace {

RenderBackend* s_backend = nullptr;
int s_drawCalls = 0;
bool s_wasPortrait = false;
bool s_warmText = false;
int s_warmLargestBold = 0;

// A frame that has used less than this may load glyphs ahead until it has.
constexpr double kWarmTextUntilSeconds = 0.004;

void FollowBackendSize()
{
    if (!s_backend) return;
    // Compared with the last orientation seen, so the backend is told once per turn, before its
    // size is read.
    if (Screen::IsPortrait() != s_wasPortrait) {
        s_wasPortrait = Screen::IsPortrait();
        s_backend->OrientationChanged();
    }
    const Vector2 size = s_backend->Size();
    Screen::SetSize(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
}

} // namespace

void UiSystem::Install(RenderBackend* backend)
{
    s_backend = backend;
    // Taken before the first size update, so installing does not itself count as a turn.
    s_wasPortrait = Screen::IsPortrait();
    FollowBackendSize();
    App::SetInputHook([] { InputStep(); });
    App::SetRenderHook([] { RenderStep(); });
}

void UiSystem::Uninstall()
{
    s_backend = nullptr;
    App::SetInputHook(nullptr);
    App::SetRenderHook(nullptr);
}

RenderBackend* UiSystem::Backend() { return s_backend; }

void UiSystem::InputStep()
{
    if (s_backend && !s_backend->PollEvents()) App::Quit();
    FollowBackendSize();
    Input::BeginFrame();
    // Touches are tested against the layout drawn at the end of the last frame, what the user saw.
    for (Canvas* canvas : Canvas::RootCanvases()) canvas->UpdateRootRect();
    EventSystem::Process();
}

void UiSystem::RenderStep()
{
    FollowBackendSize();
    Canvas::ForceUpdateCanvases();
    if (s_backend) s_drawCalls = UiRenderer::RenderFrame(*s_backend);
    else {
        ImmediateGui::EndFrame();
        TextTextureCache::EndFrame();
    }
    // A frame at 3 ms may load glyphs until 4 ms; at 5 ms the condition is already false. The flag
    // stays set until WarmUp returns true, so later frames carry on.
    if (s_warmText && Font::Get()->WarmUp(s_warmLargestBold, [] { return App::FrameSecondsUsed() < kWarmTextUntilSeconds; })) s_warmText = false;
}

void UiSystem::WarmTextAhead(int largestBoldSize)
{
    s_warmText = true;
    s_warmLargestBold = largestBoldSize;
}

void UiSystem::Reset()
{
    // The backend and the hooks stay installed.
    Input::Reset();
    EventSystem::Reset();
    TextTextureCache::Clear();
    RectSizeNotice::Reset();
    s_drawCalls = 0;
    s_warmText = false;
}

int UiSystem::LastDrawCalls() { return s_drawCalls; }

} // namespace host
