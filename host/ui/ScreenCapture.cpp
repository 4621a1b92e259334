/*
 * Passes the path to the UI's render backend, returning false when there is none.
 */
#include "host/ui/ScreenCapture.h"

#include "host/sdl/RenderBackend.h"
#include "host/ui/UiSystem.h"

namespace host {

bool ScreenCapture::CaptureScreenshot(const std::string& path)
{
    RenderBackend* backend = UiSystem::Backend();
    return backend && backend->SavePng(path);
}

} // namespace host
