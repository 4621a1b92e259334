/*
 * Saving goes through the UI system's current render backend; with no backend the result is false.
 */
#include "host/ScreenCapture.h"

#include "host/RenderBackend.h"
#include "host/UiSystem.h"

namespace host {

bool ScreenCapture::CaptureScreenshot(const std::string& path)
{
    RenderBackend* backend = UiSystem::Backend();
    return backend && backend->SavePng(path);
}

} // namespace host
