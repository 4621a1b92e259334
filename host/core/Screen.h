#pragma once

#include "host/core/Vector2.h"

namespace host {

enum class ScreenOrientation { LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown, AutoRotation };

// The drawing area the screens are laid out for, and the device settings the game turns:
// orientation and sleep. The window (or the screenshot image) reports its size here.
class Screen {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static int width() { return s_width; }
    static int height() { return s_height; }
    static Vector2 Size() { return {static_cast<float>(s_width), static_cast<float>(s_height)}; }
    static void SetSize(int width, int height);

    static ScreenOrientation orientation() { return s_orientation; }
    // Turning between landscape and portrait swaps the drawing area's sides.
    static void SetOrientation(ScreenOrientation orientation);
    static bool IsPortrait() { return s_orientation == ScreenOrientation::Portrait || s_orientation == ScreenOrientation::PortraitUpsideDown; }
    // The layout's reference size for the current orientation.
    static Vector2 ReferenceResolution();

    static int sleepTimeout() { return s_sleepTimeout; }
    static void SetSleepTimeout(int value) { s_sleepTimeout = value; }

    static void Reset();

private:
    static inline int s_width = 1920;
    static inline int s_height = 1080;
    static inline ScreenOrientation s_orientation = ScreenOrientation::LandscapeLeft;
    static inline int s_sleepTimeout = SystemSetting;
};

} // namespace host
