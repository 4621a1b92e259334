/*
 * Turns the screen to landscape left whenever the component is enabled.
 */
#include "ui/framework/ResetToLandscapeOnEnable.h"

#include "host/core/Screen.h"

void ResetToLandscapeOnEnable::OnEnable() { host::Screen::SetOrientation(host::ScreenOrientation::LandscapeLeft); }
