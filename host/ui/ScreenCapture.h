#pragma once

#include <string>

namespace host {

// A picture of what the screens show, as the sharing pop-ups take it.
class ScreenCapture {
public:
    // Writes the last drawn frame to a PNG file; false when nothing is drawn (headless) or the
    // file cannot be written.
    static bool CaptureScreenshot(const std::string& path);
};

} // namespace host
