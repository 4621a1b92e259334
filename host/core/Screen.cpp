/*
 * Changes the one drawing size and orientation that all callers share; a turn also rewrites the
 * size.
 */
#include "host/core/Screen.h"

#include <algorithm>
#include <utility>

namespace host {

void Screen::SetSize(int width, int height)
{
    s_width = std::max(width, 0);
    s_height = std::max(height, 0);
}

void Screen::SetOrientation(ScreenOrientation orientation)
{
    // AutoRotation names no side, so orientation and size stay as they are.
    if (orientation == ScreenOrientation::AutoRotation) return;
    const bool wasPortrait = IsPortrait();
    s_orientation = orientation;
    // LandscapeLeft to Portrait turns 1920x1080 into 1080x1920; LandscapeLeft to LandscapeRight
    // swaps nothing.
    if (wasPortrait != IsPortrait()) std::swap(s_width, s_height);
}

Vector2 Screen::ReferenceResolution() { return IsPortrait() ? Vector2{1080, 1920} : Vector2{1920, 1080}; }

void Screen::Reset()
{
    s_width = 1920;
    s_height = 1080;
    s_orientation = ScreenOrientation::LandscapeLeft;
    s_sleepTimeout = SystemSetting;
}

} // namespace host
